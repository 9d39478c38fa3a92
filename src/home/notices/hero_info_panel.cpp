/*
 * Shows the home hero's values beside the talent bonuses. OnInit copies the level and the talent
 * sums from GameManager, and OnShow fills the rows from those copies and the hero table, so a
 * later change in GameManager does not reach an open panel.
 */
#include "home/notices/hero_info_panel.h"

#include <fmt/core.h>

#include <cmath>

#include "battle/director/game_manager.h"
#include "core/panels/pop_in.h"
#include "core/values/number_utils.h"
#include "data/game_constant.h"
#include "data/global_excel_data.h"
#include "engine/skeletons/skeleton_animation.h"
#include "engine/text/text.h"
#include "engine/ui/layout.h"
#include "home/notices/hero_figure.h"
#include "services/analytics/analytics_controller.h"

namespace tg {
namespace {

// Rounded up, but not for the hair by which a float misses its decimal: 0.15 is 15%.
std::string PerCent(float share) { return fmt::format("{}%", static_cast<int>(std::ceil(share * 100 - 1e-4f))); }

// A value that only talents give has no base.
void FillRow(const Object& row, const std::string& base, int talentPerCent) {
  // With an empty base the child is not even looked up, so such a row needs no OriginValue.
  if (!base.empty()) row.Child("Layout/OriginValue").Require<Text>().SetText(base);
  row.Child("Layout/AdditionValue").Require<Text>().SetText(fmt::format("+{}%", talentPerCent));
}

}  // namespace

void HeroInfoPanel::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("figure", figure);
}

void HeroInfoPanel::OnInit() {
  level = GameManager::Instance().mergeLevel;
  talentAdditionValueData = GameManager::Instance().talentAdditionValueData;
}

void HeroInfoPanel::OnShow(const PanelArgs& /*para*/) {
  AnalyticsController::OpenHeroInfoPanelEvent();
  const auto* hero = GlobalExcelData::GetHeroConfig(level);
  // A level without a hero row leaves the texts and figure untouched and skips the pop-in, though
  // the opening has already been reported.
  if (!hero) return;
  Object& bg = Self().Child("Bg");
  ShowHero(*figure, level, "idle");
  bg.Child("LevelBg/LevelText").Require<Text>().SetText(std::to_string(level));
  bg.Child("NameText").Require<Text>().SetTerm(hero->NameId);

  const TalentAdditionValueData& talents = talentAdditionValueData;
  FillRow(bg.Child("AttackRoot"), NumberUtils::DigitsToShowString(hero->DamageShow), talents.attackValue);
  FillRow(bg.Child("HealthRoot"), NumberUtils::DigitsToShowString(hero->Health), talents.healthValue);
  FillRow(bg.Child("DefenseRoot"), "", talents.defenseValue);
  // The base crit values are fractions, which PerCent turns into per cents, while the talent sums
  // are whole per cents already: 5 is printed as +5%.
  FillRow(bg.Child("CritDamageRoot"), PerCent(GameConstant::CritDamageRatio), talents.critDamageValue);
  FillRow(bg.Child("CritProbabilityRoot"), PerCent(hero->CritProbability), talents.critProbabilityValue);
  // Has to follow the last text, since the new lengths shift what stands beside them in a row.
  RebuildLayout(bg);
  PopIn(bg);
}

}  // namespace tg
