#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/sound/audio_object.h"

namespace tg {

using AudioObjects = std::vector<Handle<AudioObject>>;

// Knows the run's sounds by id, in volume categories, and plays them. Each sound's limits on voices and on the gap
// between starts keep a crowd of hits from turning into noise, so Play may answer null. The time scale does not touch
// sound; while the run is suspended it all stands still and is silent.
class SoundSystem {
 public:
  SoundSystem();
  static SoundSystem& Current();

  AudioCategory& NewCategory(std::string_view name);  // Or the one that has this name already.
  AudioCategory* GetCategory(std::string_view name);
  void RemoveCategory(std::string_view name);  // With its items.
  AudioItem& Add(AudioItem item);              // Replaces an item of the same id, and makes its category if need be.
  bool Remove(std::string_view id);
  AudioItem* Find(std::string_view id);

  // Volumes run from 0 to 1 and are heard from the end of the frame.
  void SetCategoryVolume(std::string_view name, float volume);
  void SetGlobalVolume(float volume);
  float GlobalVolume() const { return globalVolume; }

  // An unknown id is warned of, once, and plays nothing.
  Handle<AudioObject> Play(std::string_view id, const PlayOptions& options = {});

  // What has not ended, oldest first.
  AudioObjects Playing(bool includePaused) const;
  AudioObjects PlayingWithId(std::string_view id, bool includePaused) const;
  AudioObjects PlayingInCategory(std::string_view name, bool includePaused) const;
  // Lets the sounds on this object, and on those below it, stay where they are and outlive it.
  void DetachFrom(const Object& object);

  Handle<Object> listener;  // Without one, the ear is at the origin of the world.

 private:
  void Step();
  void Admit(AudioObject& sound);
  float Gain(const AudioObject& sound);

  std::map<std::string, AudioCategory, std::less<>> categories;
  std::map<std::string, AudioItem, std::less<>> items;
  std::vector<std::string> unknownIds;
  std::vector<std::unique_ptr<AudioObject>> sounds;
  float globalVolume = 1;
};

}  // namespace tg
