/*
 * Draws one list row for either pass: the level, the progress line and the two rewards beside it.
 * The owning cell binds it once and then, for each table row the cell is given, calls the Show
 * methods with states it has worked out itself. Nothing here reads saved progress, and a press on
 * a claim button goes back to the cell through the callback.
 */
#include "home/passes/pass_row.h"

#include "core/panels/toast.h"
#include "engine/text/terms.h"
#include "engine/text/text.h"
#include "engine/tweens/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "home/passes/ui_passes_panel.h"

namespace tg {
namespace {

// The line starts this far above the first row.
constexpr float kLeadIn = 150;

}  // namespace

void PassRow::Track::Bind(Binder& bind, const std::string& side) {
  bind.Field("trans_HasGet" + side, trans_HasGet);
  bind.Field("Btn_Get" + side, Btn_Get);
  bind.Field("Img_Icon" + side, Img_Icon);
  bind.Field("Img_Mask" + side, Img_Mask);
  bind.Field("tmp_Num" + side, tmp_Num);
  bind.Field("Btn_Mask" + side, Btn_Mask);
}

void PassRow::Track::ShowReward(const PassReward& reward) const {
  UIPassesPanel::UpdateText(*tmp_Num, reward.type, reward.count);
  UIPassesPanel::UpdateIcon(*Img_Icon, reward.type, reward.count);
}

// A reached reward can be neither claimed nor claimable, as when the grow pass still waits for an
// earlier free claim. It then has no mask, no button and no claimed mark.
void PassRow::Track::ShowState(bool reached, bool claimed, bool claimable) const {
  Btn_Get->SetActive(claimable);
  trans_HasGet->SetActive(claimed);
  Img_Mask->Self().SetActive(!reached);
  Btn_Mask->SetEnabled(!reached);
}

void PassRow::Bind(Binder& bind, const std::function<void(bool)>& claim) {
  free.Bind(bind, "Free");
  purchase.Bind(bind, "Purchase");
  bind.Field("trans_Progress1", trans_Progress1);
  bind.Field("trans_Progress2", trans_Progress2);
  bind.Field("trans_ProgressEmpty1", trans_ProgressEmpty1);
  bind.Field("trans_ProgressEmpty2", trans_ProgressEmpty2);
  bind.Field("Img_Progress1", Img_Progress1);
  bind.Field("Img_Progress2", Img_Progress2);
  bind.Field("Trans_ProgressLock", Trans_ProgressLock);
  bind.Field("Trans_Light", Trans_Light);
  bind.Field("tmp_Level", tmp_Level);
  bind.Handler("OnClickGetFree", [claim] { claim(false); });
  bind.Handler("OnClickGetPurchase", [claim] { claim(true); });
  bind.Handler("OnClickMask", [] { ToastManager::Instance().ShowToast(Terms::Get("128")); });
}

void PassRow::ShowLevel(int level, bool isLast) {
  tmp_Level->SetText(std::to_string(level));
  // Read once, before the first resize. Cells are reused, so measuring again after showing level 1
  // would add the lead-in twice: 200 would become 350, then 500.
  if (!firstSegmentHeight) firstSegmentHeight = trans_Progress1->Size().y;
  for (Object* segment : {trans_Progress1.Get(), trans_ProgressEmpty1.Get()}) {
    segment->SetSize({segment->Size().x, *firstSegmentHeight + (level == 1 ? kLeadIn : 0)});
  }
  trans_Progress2->SetActive(!isLast);
  trans_ProgressEmpty2->SetActive(!isLast);
}

// The light follows the purchase reward alone and does not tell whether it can be claimed yet.
void PassRow::ShowReach(bool reached, bool premiumClaimed) const {
  Trans_ProgressLock->SetActive(!reached);
  Trans_Light->SetActive(reached && !premiumClaimed);
  purchase.Img_Mask->color = {0.5f, 0.5f, 0.5f, reached ? 0.01f : 0.5f};
}

// Sets both fills outright, so a caller that wants to animate a segment must start its tween after
// this call.
void PassRow::ShowLine(LineFills fills) const {
  // The cell may have been filling its line for another row.
  tween::KillAll(*Img_Progress1);
  tween::KillAll(*Img_Progress2);
  Img_Progress1->fillAmount = fills.first;
  Img_Progress2->fillAmount = fills.second;
}

}  // namespace tg
