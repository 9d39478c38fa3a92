/*
 * Times one playing of a clip on a clock that starts below zero for a delay, and steers a device
 * voice by it. Stop, Pause and Unpause set an intent; Advance moves the fade towards it and
 * decides when the sound has ended. The sound system advances a sound, begins it once it is due,
 * and then passes gain and pause on through Sound.
 */
#include "engine/sound/audio_object.h"

#include <algorithm>

#include "engine/run/random.h"
#include "engine/run/run_local.h"
#include "engine/scene/object.h"

namespace tg {

// Variation is in semitones, so 12 gives a speed between 0.5 and 2.
AudioObject::AudioObject(AudioItem played, const PlayOptions& options)
    : item(std::move(played)),
      volume(options.volume),
      startTime(std::clamp(options.startTime, 0.0f, item.clip.length)),
      speed(std::exp2(CosmeticRandom().Range(-1, 1) * item.variation / 12)),
      age(-std::max(options.delay, 0.0f)) {
  if (options.once) item.loop = false;
  if (options.paused) Pause();
  if (options.position) position = Vec2(*options.position);
  if (!options.parent) return;
  parent = options.parent;
  if (position) offsetInParent = options.parent->World().Inverse().Point(*position);
  position = options.parent->World().Point(offsetInParent);
}

float AudioObject::TimeLeft() const {
  // A 10 second clip begun at 2 with speed 2 has reached 8 after 3 seconds, which leaves 1.
  double reached = startTime + age * speed;
  if (item.loop && reached > 0) reached = std::fmod(reached, item.clip.length);
  return ended ? 0 : static_cast<float>((item.clip.length - reached) / speed);
}

void AudioObject::Stop(float fadeOut) { FadeTo(Intent::Stop, begun ? fadeOut : 0); }

void AudioObject::Pause(float fadeOut) {
  if (!Stopping()) FadeTo(Intent::Pause, begun ? fadeOut : 0);
}

void AudioObject::Unpause(float fadeIn) {
  if (!Stopping()) FadeTo(Intent::Play, fadeIn);
}

void AudioObject::FadeTo(Intent next, float seconds) {
  intent = next;
  fadeLength = seconds;
  // With no length the whole change happens here, so Stop(0) ends the sound before it returns.
  Advance(0);
}

void AudioObject::Advance(float seconds) {
  if (!Paused()) age += seconds;
  const float change = fadeLength > 0 ? seconds / fadeLength : 1;
  fade = std::clamp(intent == Intent::Play ? fade + change : fade - change, 0.0f, 1.0f);

  // A parent that is set but holds a null handle has died; an empty one was never given or has
  // been detached.
  const bool orphaned = parent && !*parent;
  if (parent && !orphaned) position = (*parent)->World().Point(offsetInParent);
  if (orphaned || (Stopping() && fade == 0) || (begun && !item.loop && TimeLeft() <= 0)) {
    ended = true;
    voice.reset();
  }
}

void AudioObject::Begin(float gain) {
  begun = true;
  // Drops what the last frame ran past the delay, so that age counts from the voice's start.
  age = 0;
  if (AudioDevice* device = Provided<AudioDevice>())
    voice = device->Start(item.clip, {gain, speed, startTime, item.loop});
}

void AudioObject::Sound(float gain, bool suspended) {
  if (!voice) return;
  voice->SetGain(gain);
  voice->SetPaused(suspended || Paused());
}

float AudioObject::OwnGain(Vec2 listener) const {
  const float nearness = position ? std::max(1 - Distance(*position, listener) / item.maxDistance, 0.0f) : 1;
  return item.volume * volume * fade * nearness;
}

}  // namespace tg
