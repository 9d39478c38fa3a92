/*
 * Turns each entry of the built-in sound list into an item and adds it to the run's sound system,
 * device or not.
 */
#include "engine/sound/sound_list.h"

#include "engine/run/run_local.h"
#include "engine/sound/sound_system.h"

namespace tg {

void LoadBuiltinSounds() {
  const auto list = LoadBuiltin<DataAsset>("Sounds/sounds");
  if (!list) return;
  for (const Value& entry : list->value.items) {
    AudioItem item{.id = entry.key, .category = entry["category"].AsText()};
    item.clip.length = entry["length"].AsFloat();
    // Only a device needs the bytes; timing works from the length in the list.
    if (Provided<AudioDevice>()) item.clip.file = RequireBuiltin<BytesAsset>("Sounds/" + entry["file"].AsText());
    entry.ReadKey("volume", item.volume);
    entry.ReadKey("loop", item.loop);
    entry.ReadKey("voices", item.voices);
    entry.ReadKey("gap", item.gap);
    entry.ReadKey("variation", item.variation);
    SoundSystem::Current().Add(std::move(item));
  }
}

}  // namespace tg
