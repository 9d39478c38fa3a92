/*
 * Keeps categories, items and live sounds, and drives the sounds from one step at the end of the
 * frame. Play copies an item into a new sound and, if that is due, has Admit check it against its
 * rivals and begin it at once; delayed ones are admitted by Step. A stopped sound stays in the
 * list until Step erases it, so a loop over the list may stop sounds.
 */
#include "engine/sound/sound_system.h"

#include <algorithm>

#include "engine/run/log.h"
#include "engine/run/run.h"
#include "engine/run/time.h"
#include "engine/scene/object.h"

namespace tg {

SoundSystem::SoundSystem() {
  Run::Current().Every(Phase::FrameEnd, [this] { Step(); });
}

SoundSystem& SoundSystem::Current() { return RunLocal<SoundSystem>(); }

AudioCategory& SoundSystem::NewCategory(std::string_view name) {
  // A category that exists already is left alone, volume included.
  return categories.try_emplace(std::string(name), AudioCategory{std::string(name)}).first->second;
}

AudioCategory* SoundSystem::GetCategory(std::string_view name) {
  const auto found = categories.find(name);
  return found == categories.end() ? nullptr : &found->second;
}

void SoundSystem::RemoveCategory(std::string_view name) {
  const std::string removed(name);  // The name may be the category's own.
  for (AudioObject* sound : PlayingInCategory(removed, true)) sound->Stop();
  std::erase_if(items, [&](const auto& entry) { return entry.second.category == removed; });
  categories.erase(removed);
}

AudioItem& SoundSystem::Add(AudioItem item) {
  NewCategory(item.category);
  if (AudioDevice* device = Provided<AudioDevice>()) device->Prepare(item.clip);
  // The slot is looked up before the move, which may empty the id.
  AudioItem& slot = items[item.id];
  return slot = std::move(item);
}

bool SoundSystem::Remove(std::string_view id) { return items.erase(std::string(id)) > 0; }

AudioItem* SoundSystem::Find(std::string_view id) {
  const auto found = items.find(id);
  return found == items.end() ? nullptr : &found->second;
}

void SoundSystem::SetCategoryVolume(std::string_view name, float volume) {
  // Makes the category if need be, so a volume can be set before its first sound is added.
  NewCategory(name).volume = std::clamp(volume, 0.0f, 1.0f);
}

void SoundSystem::SetGlobalVolume(float volume) { globalVolume = std::clamp(volume, 0.0f, 1.0f); }

Handle<AudioObject> SoundSystem::Play(std::string_view id, const PlayOptions& options) {
  const AudioItem* item = Find(id);
  if (!item) {
    if (std::ranges::count(unknownIds, id) == 0) Log::Warning("There is no sound \"{}\"", unknownIds.emplace_back(id));
    return nullptr;
  }
  auto sound = std::make_unique<AudioObject>(*item, options);
  if (sound->Due() && !Run::Current().Suspended()) Admit(*sound);
  // Admit stops a sound that comes within the gap, and one that has not begun ends at once.
  if (sound->Ended()) return nullptr;
  return sounds.emplace_back(std::move(sound)).get();
}

// Begins a sound whose time has come, or drops it.
void SoundSystem::Admit(AudioObject& sound) {
  std::vector<AudioObject*> rivals;
  for (AudioObject* other : PlayingWithId(sound.Id(), false)) {
    // This also passes over the sound itself, which is in the list when Step admits it but has not
    // begun.
    if (!other->begun || other->Stopping()) continue;
    if (other->age < sound.item.gap) return sound.Stop();
    rivals.push_back(other);
  }
  // The list is in playing order, so the front is the oldest. With voices at 4 and 4 rivals, the
  // first is stopped and the new one makes 4 again. The check for empty keeps front valid when
  // voices is 0.
  if (!rivals.empty() && std::ssize(rivals) >= sound.item.voices) rivals.front()->Stop();
  sound.Begin(Gain(sound));
}

AudioObjects SoundSystem::Playing(bool includePaused) const {
  AudioObjects found;
  for (const auto& sound : sounds) {
    if (!sound->Ended() && (includePaused || !sound->Paused())) found.push_back(sound.get());
  }
  return found;
}

AudioObjects SoundSystem::PlayingWithId(std::string_view id, bool includePaused) const {
  AudioObjects found = Playing(includePaused);
  std::erase_if(found, [&](const AudioObject* sound) { return sound->Id() != id; });
  return found;
}

AudioObjects SoundSystem::PlayingInCategory(std::string_view name, bool includePaused) const {
  AudioObjects found = Playing(includePaused);
  std::erase_if(found, [&](const AudioObject* sound) { return sound->Category() != name; });
  return found;
}

void SoundSystem::DetachFrom(const Object& object) {
  for (const auto& sound : sounds) {
    const Object* parent = sound->parent.value_or(nullptr);
    // Its position stays as last worked out, whereas a parent that died would end the sound.
    if (parent && parent->IsWithin(object)) sound->parent.reset();
  }
}

float SoundSystem::Gain(const AudioObject& sound) {
  const AudioCategory* category = GetCategory(sound.Category());
  const Vec2 ear = listener ? listener->World().origin : Vec2();
  return globalVolume * (category ? category->volume : 1) * sound.OwnGain(ear);
}

void SoundSystem::Step() {
  const bool suspended = Run::Current().Suspended();
  for (const auto& sound : sounds) {
    if (!suspended) {
      sound->Advance(Time::RealDelta());
      if (sound->Due()) Admit(*sound);
    }
    // Done while suspended too, since this is what pauses the voices.
    sound->Sound(Gain(*sound), suspended);
  }
  std::erase_if(sounds, [](const auto& sound) { return sound->Ended(); });
}

}  // namespace tg
