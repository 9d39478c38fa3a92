#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "engine/sound/audio_device.h"
#include "platform/audio/recording.h"

namespace tg {

// Adds voices together. SDL_mixer's own channels cannot change speed, and they click when cut off and clip when
// crowded; here every change of gain is a short ramp and a limiter holds the sum within range. Mix runs on the audio
// thread.
class Mixer {
 public:
  std::unique_ptr<AudioVoice> Start(std::shared_ptr<Recording> recording, const VoiceSetup& setup);
  void Mix(std::span<std::int16_t> output);  // Left and right by turns.

 private:
  struct Channel;
  class Voice;

  std::mutex mutex;
  std::vector<std::shared_ptr<Channel>> channels;
  std::vector<float> sum;
  float limiterGain = 1;
};

}  // namespace tg
