#pragma once

#include <string_view>

// How colliders on the battlefield tell each other apart. A bullet's tag is also its physics layer.
namespace tg::tags {

inline constexpr std::string_view kHero = "Hero", kMonster = "Monster", kGuardBar = "GuardBar";
inline constexpr std::string_view kHeroBullet = "HeroBullet", kMonsterBullet = "MonsterBullet";

}  // namespace tg::tags
