#pragma once

#include <string_view>

namespace tg {

class SkeletonAnimation;

// Shows the robot of that unit level, looping the clip. The hero-head table scales and places it within its parent, so
// that every build fills a notice's stage alike.
void ShowHero(SkeletonAnimation& figure, int level, std::string_view clip);

}  // namespace tg
