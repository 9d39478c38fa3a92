/*
 * Ties the steps of the tutorial to their guides, save keys and reports, and runs what the home
 * page shows at the first levels. ShowGuide passes over a step that is done and returns a guide
 * that is already open. The second level chains its steps in one routine that waits for each popup
 * to close, while the third and fourth only give a prop.
 */
#include "home/tutorial/guide_controller.h"

#include <array>

#include "core/panels/ui_manager.h"
#include "core/resources/resource_loader.h"
#include "engine/prefs/prefs.h"
#include "home/notices/new_merge_panel.h"
#include "home/rewards/reward_offers.h"
#include "home/tutorial/guider.h"
#include "services/analytics/analytics_controller.h"

namespace tg {
namespace {

// Indexed by the value of GuideType, so the order must follow that enum. The names are also save
// keys: with a changed name a finished step would count as undone.
constexpr std::array<std::string_view, 9> kStepNames{"FirstStartGuider",  "ShootButtonGuider", "BombPropGuider",
                                                     "BuyButtonGuider",   "MergeGuider",       "UnlockHealProp",
                                                     "SecondStartGuider", "UnlockBatteryProp", "UnlockRepelProp"};

// The step is saved as the popup opens: from then on the reward journal sees to it that the prop arrives.
Routine GiveProp(GuideType step, RewardType prop) {
  if (GuideController::IsGuideDone(step)) co_return;
  const Completion claimed = ShowRewards(std::vector(1, RewardData(prop, 1)), "54");
  GuideController::SetGuideCompleted(step);
  co_await claimed;
}

// A step that is done yields null and is passed over, so a player who left after buying goes on
// with the merge. A guide that gives up also completes IsClosed, so the routine never hangs on a
// missing pair; the merge stays unsaved and is offered again next time.
Routine TeachMerging(Handle<Object> page) {
  if (const Guider* buying = GuideController::ShowGuide(GuideType::购买角色, *page)) co_await buying->IsClosed();
  if (const Guider* merging = GuideController::ShowGuide(GuideType::合成角色, *page)) {
    co_await merging->IsClosed();
    // Gives the panel that celebrates a new unit a frame to open before it is looked for.
    co_await NextFrame();
    if (const auto* celebration = UIManager::Instance().GetShowingPanel<NewMergePanel>()) {
      co_await celebration->IsClosed();
    }
  }
  co_await GiveProp(GuideType::解锁医疗包, RewardType::医疗包);
  GuideController::ShowGuide(GuideType::进入第二关, *page);
}

}  // namespace

std::string_view GuideController::GetGuideNameByType(GuideType type) {
  // The cast turns a negative number into a huge index, so one comparison rejects both ends.
  const auto index = static_cast<std::size_t>(type);
  return index < kStepNames.size() ? kStepNames[index] : "";
}

Guider* GuideController::ShowGuide(GuideType type, Object& parent) {
  const std::string name(GetGuideNameByType(type));
  if (name.empty() || IsGuideDone(type)) return nullptr;
  // A second copy would keep its shade up after the first had lowered the control.
  for (const Object* child : parent.Children()) {
    // A finished guide stays as a hidden child of the same name, so only an active one counts.
    if (child->name == name && child->ActiveSelf()) return child->Get<Guider>();
  }
  const TemplatePtr source = ResourceLoader::LoadGuider(name);
  return source ? source->Instantiate(&parent).Get<Guider>() : nullptr;
}

int GuideController::GetGuideState(GuideType type) { return Prefs::GetInt(GetGuideNameByType(type)); }

void GuideController::SetGuideState(GuideType type, int value) { Prefs::SetInt(GetGuideNameByType(type), value); }

void GuideController::ReportGuide(GuideType type) { AnalyticsController::UploadGuide(EnumName(type)); }

void GuideController::SetGuideCompleted(GuideType type) {
  ReportGuide(type);
  SetGuideState(type, 1);
}

void GuideController::ShowLevel1Guide(Object& parent) { ShowGuide(GuideType::进入第一关, parent); }

void GuideController::ShowLevel2Guide(Object& parent) { Launch(parent, TeachMerging(&parent)); }

void GuideController::ShowLevel3Guide() { Launch(WholeRun(), GiveProp(GuideType::解锁电池, RewardType::能量电池)); }

void GuideController::ShowLevel4Guide() { Launch(WholeRun(), GiveProp(GuideType::解锁击退波, RewardType::击退波)); }

}  // namespace tg
