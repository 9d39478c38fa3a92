/*
 * Runs the guides that lie over the home page, which they reach as their parent. Three of them
 * wait for a click on one button, which ends the guide and then reports or saves its step. The
 * merge guide watches the levels in the first two slots instead, and ends when one has risen or
 * the pair is gone.
 */
#include "home/tutorial/home_guiders.h"

#include "engine/tweens/tweens.h"
#include "engine/ui/button.h"
#include "home/board/merge_manager.h"
#include "home/board/merge_root.h"
#include "home/board/slot_touch.h"
#include "home/page/home_panel.h"
#include "home/tutorial/guide_controller.h"
#include "services/analytics/analytics_controller.h"

namespace tg {
namespace {

HomePanel& PageOf(const Guider& guide) { return guide.Self().Parent()->Require<HomePanel>(); }

// Level 0 is an empty slot, so 0 and 0 are no pair, while 1 and 1 are.
bool HasPair(const MergeManager& model) { return model.LevelIn(0) > 0 && model.LevelIn(0) == model.LevelIn(1); }

}  // namespace

void ClickGuider::AwaitClick(Object& control) {
  button = &control;
  control.Require<Button>().onClick.Connect(*this, [this] { GuideOver(); });
  Lift(&control);
  PointAt(control);
}

void ClickGuider::GuideOver() {
  Guider::GuideOver();
  // The guide lives on, hidden, after its step. Still connected, it would report the step again at
  // the next click.
  if (button) button->Require<Button>().onClick.Disconnect(*this);
}

void FirstStartGuider::OnFirstFrame() { AwaitClick(*PageOf(*this).startButton); }

void FirstStartGuider::GuideOver() {
  ClickGuider::GuideOver();
  GuideController::ReportGuide(GuideType::进入第一关);
}

void SecondStartGuider::OnFirstFrame() { AwaitClick(*PageOf(*this).startButton); }

void SecondStartGuider::GuideOver() {
  ClickGuider::GuideOver();
  GuideController::SetGuideCompleted(GuideType::进入第二关);
}

void BuyButtonGuider::OnFirstFrame() {
  AwaitClick(*PageOf(*this).mergeRoot->buyButton);
  handOffset = {0, 50};
  guideHand->SetLocalRotation(156);
  AnalyticsController::UploadMergeGuide(false);
}

void BuyButtonGuider::GuideOver() {
  ClickGuider::GuideOver();
  AnalyticsController::UploadMergeGuide(true);
  GuideController::SetGuideCompleted(GuideType::购买角色);
}

void MergeGuider::OnFirstFrame() {
  const MergeRoot& mergeroot = *PageOf(*this).mergeRoot;
  if (mergeroot.mergeSlots.size() < 2 || !mergeroot.moveItemImage || !HasPair(MergeManager::Instance()))
    return Dismiss();
  // Slots are drawn at order 2, units and their level texts at 3 and the dragged unit at 4, so the
  // drag passes over both units.
  for (const int slot : {0, 1}) {
    Lift(&mergeroot.mergeSlots[slot]->Self());
    Lift(&mergeroot.itemImages[slot]->Self(), kUnitOrder);
    Lift(mergeroot.mergeItemLevelTextRoot->Children()[slot], kUnitOrder);
  }
  Lift(&mergeroot.moveItemImage->Self(), kDragOrder);
  AnimateHand(mergeroot.mergeSlots[0]->Self(), mergeroot.mergeSlots[1]->Self());
}

void MergeGuider::AnimateHand(Object& from, const Object& to) {
  PointAt(from);
  handOffset = {160, -200};
  // The end is an offset from the first slot, not a position: with slots 200 apart the hand runs
  // from 160 to 300.
  const float endX = to.LocalPosition().x - from.LocalPosition().x + 100;
  // The offset is animated, not the hand itself, since OnAnimate places the hand anew from its
  // target and this offset.
  tween::Value(*this, handOffset.x, endX, 1, [this](float x) { handOffset.x = x; }).Loops(kForever);
  guideHand->SetLocalRotation(12);
  tween::RotateTo(*guideHand, -12, 1).Loops(kForever);
}

void MergeGuider::OnFrame() {
  const MergeManager& model = MergeManager::Instance();
  // Tested before the pair: merging 1 with 1 leaves a 2 beside an empty slot, which is no pair and
  // would dismiss the guide unsaved.
  if (model.LevelIn(0) > 1 || model.LevelIn(1) > 1) return GuideOver();
  if (!HasPair(model)) Dismiss();
}

void MergeGuider::GuideOver() {
  Guider::GuideOver();
  GuideController::SetGuideCompleted(GuideType::合成角色);
}

}  // namespace tg
