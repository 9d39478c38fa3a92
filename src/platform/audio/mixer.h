#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "engine/sound/audio_device.h"

namespace tg {

// Adds voices together. SDL_mixer's own channels cannot change speed, and they click when cut off and clip when
// crowded; here every change of gain is a short ramp and a limiter holds the sum within range. Mix runs on the audio
// thread.
class Mixer {
 public:
  static constexpr int kSampleRate = 44100;
  using Samples = std::vector<std::int16_t>;  // Left and right by turns, as is the output.

  std::unique_ptr<AudioVoice> Start(std::shared_ptr<const Samples> samples, const VoiceSetup& setup);
  void Mix(std::span<std::int16_t> output);

 private:
  struct Channel;
  class Voice;

  std::mutex mutex;
  std::vector<std::shared_ptr<Channel>> channels;
  std::vector<float> sum;
  float limiterGain = 1;
};

}  // namespace tg
