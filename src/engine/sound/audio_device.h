#pragma once

#include <memory>

#include "engine/sound/audio_item.h"

namespace tg {

// One clip sounding on the device. Destroying it ends the sound; it may outlive the device.
class AudioVoice {
 public:
  virtual ~AudioVoice() = default;
  virtual void SetGain(float gain) = 0;
  virtual void SetPaused(bool paused) = 0;
};

struct VoiceSetup {
  float gain = 1;
  float speed = 1;
  float startTime = 0;
  bool loop = false;
};

// The loudspeaker, handed to the run with Provide before the sounds are loaded. It is only told, never asked, so a run
// without one behaves the same and is silent.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Does ahead of time whatever would make the clip's first start slow.
  virtual void Prepare(const SoundClip& clip) = 0;
  // Null if the clip cannot be played.
  virtual std::unique_ptr<AudioVoice> Start(const SoundClip& clip, const VoiceSetup& setup) = 0;
};

}  // namespace tg
