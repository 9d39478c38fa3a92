/*
 * Fills a season pass row and carries out its claims. A reward can be claimed once its level is
 * reached, whatever has been claimed on other rows. The line follows season points, so a claim
 * redraws only this row's buttons and the panel's red points.
 */
#include "home/passes/passes_season_item.h"

#include "data/global_excel_data.h"
#include "data/local_data.h"
#include "data/season_row.h"
#include "home/passes/ui_passes_panel.h"
#include "services/analytics/analytics_controller.h"

namespace tg {

void PassesSeasonItem::Bind(Binder& bind) {
  row.Bind(bind, [this](bool isPurchase) { Claim(isPurchase); });
  bind.Field("trans_RewardFree", trans_RewardFree);
}

void PassesSeasonItem::UpdateContent(const PassesSeasonConfigExcelItem& item) {
  data = item;
  const auto& rows = GlobalExcelData::GetAllPassesSeasonConfig();
  row.ShowLevel(data.id, data.id == std::ssize(rows));
  trans_RewardFree->SetActive(Offers(false));
  for (const bool isPurchase : {false, true}) {
    // A missing free reward is left undrawn, as its whole object has just been hidden.
    if (Offers(isPurchase)) row.Side(isPurchase).ShowReward(RewardOf(data, isPurchase));
  }
  ShowButtons();
  row.ShowLine(SeasonLineFills(data.id, ProgressOfSeason(rows, LocalData::GetSeasonPassesActivation())));
}

// The purchase side always has a reward; only the free one may be missing.
bool PassesSeasonItem::Offers(bool isPurchase) const { return isPurchase || HasFreeReward(data); }

// Asked both for drawing the button and again on the press, so a reward already saved as claimed
// is not paid twice.
bool PassesSeasonItem::CanClaim(bool isPurchase) const {
  return Offers(isPurchase) && LocalData::GetSeasonPassesCurArriveLevel() >= data.id &&
         !LocalData::IsGetSeasonReward(data.id, isPurchase);
}

void PassesSeasonItem::ShowButtons() {
  const bool reached = LocalData::GetSeasonPassesCurArriveLevel() >= data.id;
  for (const bool isPurchase : {false, true}) {
    row.Side(isPurchase).ShowState(reached, LocalData::IsGetSeasonReward(data.id, isPurchase), CanClaim(isPurchase));
  }
  row.ShowReach(reached, LocalData::IsGetSeasonReward(data.id, true));
}

void PassesSeasonItem::Claim(bool isPurchase) {
  const PassReward reward = RewardOf(data, isPurchase);
  if (!CanClaim(isPurchase) || !UIPassesPanel::GetReward(reward.type, reward.count)) return;
  // Saved before the redraws below, because the buttons and red points are worked out from
  // LocalData.
  LocalData::SetSeasonReward(data.id, isPurchase);
  AnalyticsController::GetSeasonPassesRewardEvent(data.id, isPurchase);
  ShowButtons();
  Self().GetInParents<UIPassesPanel>()->ShowRedPoints();
}

}  // namespace tg
