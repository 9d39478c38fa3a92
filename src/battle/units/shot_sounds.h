#pragma once

#include <optional>
#include <string_view>

#include "core/sound/audio_name.h"

// The sounds that the bullet sheet names.
namespace tg {

// Any unknown name gives the first shot, and so does "shoot2": the second is the beams' hum.
std::optional<AudioName> ShootSoundOf(std::string_view name);
std::optional<AudioName> HitSoundOf(std::string_view name);

}  // namespace tg
