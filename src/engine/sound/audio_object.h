#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/run/lifetime.h"
#include "engine/sound/audio_device.h"

namespace tg {

class Object;

struct PlayOptions {
  float volume = 1;
  float delay = 0;
  float startTime = 0;           // Seconds into the clip.
  Object* parent = nullptr;      // The sound follows it and ends with it.
  std::optional<Vec3> position;  // In the world. With neither this nor a parent, it is heard alike everywhere.
  bool once = false;             // Even if it is a loop.
  bool paused = false;           // It waits to be unpaused.
};

// One playing of a sound, timed on the run's real clock. The sound system owns it and releases it at the end of the
// frame in which it ends; keep a Handle to it.
class AudioObject final : public Lifetime {
 public:
  AudioObject(AudioItem item, const PlayOptions& options);

  const std::string& Id() const { return item.id; }
  const std::string& Category() const { return item.category; }
  // Both count a sound that is still fading out.
  bool Ended() const { return ended; }
  bool Paused() const { return intent == Intent::Pause && fade == 0 && !ended; }
  bool Stopping() const { return intent == Intent::Stop; }
  // Seconds until it ends, or until a loop comes round.
  float TimeLeft() const;

  void Stop(float fadeOut = 0);
  void Pause(float fadeOut = 0);
  void Unpause(float fadeIn = 0);

 private:
  friend class SoundSystem;

  enum class Intent { Play, Pause, Stop };

  void FadeTo(Intent next, float seconds);
  void Advance(float seconds);
  bool Due() const { return !begun && !ended && intent == Intent::Play && age >= 0; }
  void Begin(float gain);
  void Sound(float gain, bool suspended);
  float OwnGain(Vec2 listener) const;

  AudioItem item;
  float volume, startTime, speed;
  double age;  // Seconds played; negative during the delay.
  std::optional<Vec2> position;
  std::optional<Handle<Object>> parent;
  Vec2 offsetInParent;

  Intent intent = Intent::Play;
  float fade = 1, fadeLength = 0;
  bool begun = false, ended = false;
  std::unique_ptr<AudioVoice> voice;
};

}  // namespace tg
