/*
 * Dresses a skeleton as the unit of a given level, for the notices that show one.
 */
#include "home/notices/hero_figure.h"

#include "core/resources/required.h"
#include "core/values/game_utils.h"
#include "data/global_excel_data.h"
#include "engine/scene/object.h"
#include "engine/skeletons/skeleton_animation.h"

namespace tg {

void ShowHero(SkeletonAnimation& figure, int level, std::string_view clip) {
  figure.SetData(RequiredSpineData(level));
  figure.State().timeScale = GameUtils::GetHeroMoveSpeed(level);
  figure.Play(clip, true);
  // A level without a row keeps the scale and position the figure already has, which may be those
  // of the level shown before.
  if (const auto* heroHeadConfig = GlobalExcelData::GetHeroHeadConfigByLevel(level)) {
    figure.Self().SetLocalScale(heroHeadConfig->Scale);
    figure.Self().SetAnchoredPosition(Vec2(heroHeadConfig->PosX, heroHeadConfig->PosY));
  }
}

}  // namespace tg
