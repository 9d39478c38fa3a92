/*
 * Turns sound names into audio values by exact, case-sensitive comparison. An empty result means
 * that nothing is to be played, and the two lookups treat unknown names differently.
 */
#include "battle/units/shot_sounds.h"

namespace tg {

std::optional<AudioName> ShootSoundOf(std::string_view name) {
  static constexpr std::pair<std::string_view, AudioName> kSounds[] = {
      {"shoot3", AudioName::射击音效3}, {"shoot4", AudioName::射击音效4},   {"shoot5", AudioName::射击音效5},
      {"shoot6", AudioName::射击音效6}, {"shoot7", AudioName::射击音效7},   {"shoot8", AudioName::射击音效8},
      {"shoot9", AudioName::射击音效9}, {"shoot10", AudioName::射击音效10}, {"shoot11", AudioName::射击音效11}};
  // An empty name means silence and has to be caught before the fallback below, which would give
  // it a sound.
  if (name.empty()) return std::nullopt;
  for (const auto& [key, sound] : kSounds) {
    if (key == name) return sound;
  }
  return AudioName::射击音效1;
}

std::optional<AudioName> HitSoundOf(std::string_view name) {
  if (name == "hit1") return AudioName::击中音效1_AOE爆炸;
  if (name == "hit2") return AudioName::击中音效2_电视人;
  if (name == "hit3") return AudioName::击中音效3_Drossik;
  // Unlike a shot, a hit with an unknown name stays silent.
  return std::nullopt;
}

}  // namespace tg
