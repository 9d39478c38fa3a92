/*
 * Runs the page with the two pass tabs: it hands the tables to the lists, picks the tab to open
 * on, and draws the shown tab from LocalData. Rows pay out through the static GetReward, save
 * their own claim, then call back for the red points and, after a free grow claim, for the line.
 * The drawing methods read saved state afresh, so that state must be updated before they are
 * called.
 */
#include "home/passes/ui_passes_panel.h"

#include <algorithm>

#include "core/panels/toast.h"
#include "core/values/number_utils.h"
#include "core/values/time_utils.h"
#include "data/global_excel_data.h"
#include "data/local_data.h"
#include "engine/run/time.h"
#include "engine/text/terms.h"
#include "engine/text/text.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "home/board/merge_manager.h"
#include "home/navigation/bottom_navigation_bar.h"
#include "home/passes/passes_grow_item.h"
#include "home/passes/passes_season_item.h"
#include "home/rewards/reward_controller.h"
#include "home/rewards/reward_offers.h"
#include "services/analytics/analytics_controller.h"

namespace tg {
namespace {

constexpr float kRowHeight = 340;

// Places the list by the share of rows above the level: level 5 of 20 gives 1 - 4/20 = 0.8. Level
// 1 and anything lower give 1, and an empty table is skipped to avoid dividing by zero.
void ScrollToLevel(ScrollView& list, int level, std::size_t rows) {
  if (rows > 0) list.SetNormalizedPosition(1 - static_cast<float>(std::max(level - 1, 0)) / static_cast<float>(rows));
}

}  // namespace

void UIPassesPanel::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("Btn_Close", Btn_Close);
  bind.Field("Btn_Grow", Btn_Grow);
  bind.Field("Btn_Season", Btn_Season);
  bind.Field("trans_PageGrow", trans_PageGrow);
  bind.Field("trans_PageSeason", trans_PageSeason);
  bind.Field("trans_BtnGrow", trans_BtnGrow);
  bind.Field("trans_BtnSeason", trans_BtnSeason);
  bind.Field("Obj_RedPoint_Grow1", Obj_RedPoint_Grow1);
  bind.Field("Obj_RedPoint_Grow2", Obj_RedPoint_Grow2);
  bind.Field("Obj_RedPoint_Season1", Obj_RedPoint_Season1);
  bind.Field("Obj_RedPoint_Season2", Obj_RedPoint_Season2);
  bind.Field("scroller_Grow", scroller_Grow);
  bind.Field("PassesGrowItemController", PassesGrowItemController);
  bind.Field("slider_Grow", slider_Grow);
  bind.Field("tmp_GrowTitleTips", tmp_GrowTitleTips);
  bind.Field("tmp_GrowTitleTips2", tmp_GrowTitleTips2);
  bind.Field("scroller_Season", scroller_Season);
  bind.Field("PassesSeasonItemController", PassesSeasonItemController);
  bind.Field("tmp_RemainTime", tmp_RemainTime);
  bind.Field("tmp_NextLevel", tmp_NextLevel);
  bind.Field("tmp_Progress", tmp_Progress);
  bind.Field("tmp_SeasonTitleTips", tmp_SeasonTitleTips);
  bind.Field("tmp_SeasonTitleTips2", tmp_SeasonTitleTips2);
  bind.Field("slider_Progress", slider_Progress);
  bind.Field("Trans_Progress", Trans_Progress);
  bind.Field("Trans_CommingSoon", Trans_CommingSoon);
  bind.Handler("OnClickGrow", [this] { SelectPage(kGrow); });
  bind.Handler("OnClickSeason", [this] { SelectPage(kSeason); });
  // The bar closes this page as it opens the home page. Merely closing would leave no page at all.
  bind.Handler("OnClickClose", [] { BottomNavigationBar::Instance().ShowFightPage(); });
}

// True means the popup was opened and the caller may save the claim. On false nothing was given,
// and the player has been told by a toast.
bool UIPassesPanel::GetReward(RewardType type, const std::string& count) {
  if (type == RewardType::角色 && MergeManager::Instance().GetEmptySlotCount() <= 0) {
    ToastManager::Instance().ShowToast(Terms::Get("138"));
    return false;
  }
  // Coins are turned from plain digits into the short display form, since the grant later reads
  // them back from that form. Other counts stay digits and are parsed as an int, which throws if
  // they are not a number.
  ShowRewards({RewardController::FormatStringCountRewardData(
      type, type == RewardType::金币 ? NumberUtils::DigitsToShowString(count) : count)});
  return true;
}

void UIPassesPanel::UpdateText(Text& label, RewardType type, const std::string& count) {
  label.SetText(type == RewardType::角色 ? "Lv." + count : "x" + NumberUtils::DigitsToShowString(count));
}

void UIPassesPanel::UpdateIcon(Image& icon, RewardType type, const std::string& count) {
  // Only a unit's picture depends on the count, which is its level. For other types the text is
  // not parsed at all.
  icon.sprite = RewardController::GetRewardSprite(type, type == RewardType::角色 ? std::stoi(count) : 0);
}

void UIPassesPanel::OnShow(const PanelArgs&) {
  // Comes first, so that the choice of tab and the drawing below see a season that has been
  // started.
  LocalData::StartSeasonPasses();
  PassesGrowItemController->SetCellData(GlobalExcelData::GetAllPassesGrowConfig());
  PassesSeasonItemController->SetCellData(GlobalExcelData::GetAllPassesSeasonConfig());
  // The season tab opens first only if it has something to claim and the grow pass has nothing.
  // The page is set directly because SelectPage returns early, without drawing, when the tab is
  // unchanged.
  curPageIndex = !LocalData::HaveAnyGrowRewardCanGet() && SeasonAwaitsClaim() ? kSeason : kGrow;
  Draw();
  ReportPage();
}

// Refreshes the countdown a little over once a second, whichever tab is shown. Opening the season
// tab writes the time at once, so it does not wait for this.
void UIPassesPanel::OnFrame() {
  timer += Time::Delta();
  if (timer <= 1) return;
  timer = 0;
  ShowRemainingTime();
}

void UIPassesPanel::SelectPage(Page page) {
  // A repeated press on the open tab neither redraws it nor reports it again.
  if (page == curPageIndex) return;
  curPageIndex = page;
  ReportPage();
  Draw();
}

void UIPassesPanel::ReportPage() const {
  if (curPageIndex == kGrow) {
    AnalyticsController::OpenGrowPassesEvent();
  } else {
    AnalyticsController::OpenSeasonPassesEvent();
  }
}

void UIPassesPanel::Draw() {
  ShowRedPoints();
  const bool grow = curPageIndex == kGrow;
  trans_PageGrow->SetActive(grow);
  trans_BtnGrow->SetActive(grow);
  Btn_Grow->interactable = !grow;
  trans_PageSeason->SetActive(!grow);
  trans_BtnSeason->SetActive(!grow);
  Btn_Season->interactable = grow;
  if (grow) {
    DrawGrowPage();
  } else {
    DrawSeasonPage();
  }
}

// Reads LocalData each time, so a row must save its claim before calling this.
void UIPassesPanel::ShowRedPoints() {
  const bool grow = LocalData::HaveAnyGrowRewardCanGet(), season = SeasonAwaitsClaim();
  Obj_RedPoint_Grow1->SetActive(grow);
  Obj_RedPoint_Grow2->SetActive(grow);
  Obj_RedPoint_Season1->SetActive(season);
  Obj_RedPoint_Season2->SetActive(season);
}

void UIPassesPanel::DrawGrowPage() {
  tmp_GrowTitleTips->SetTerm("124");
  tmp_GrowTitleTips2->SetTerm("124");
  ScrollToLevel(*scroller_Grow, LocalData::GetCanGetGrowRewardLevel(), PassesGrowItemController->CellData().size());
  // Set before GrowSliderValue, which adds this padding to the length.
  PassesGrowItemController->contentPadding.top = 0;
  tween::KillAll(*slider_Grow);
  slider_Grow->fillAmount = GrowSliderValue();
  PassesGrowItemController->ReloadData(false);
}

// As far as the middle of the last row whose free reward is claimed.
float UIPassesPanel::GrowSliderValue() const {
  // With 3 levels claimed the line covers 2.5 rows, 850 units plus the padding, divided by the
  // content height. With none claimed the -0.5 gives a negative length when there is no padding,
  // and the clamp makes it 0.
  const float rows = static_cast<float>(LocalData::HasGotPassesGrowRewardLevel()) - 0.5f;
  const float length = PassesGrowItemController->contentPadding.top + rows * kRowHeight;
  return std::clamp(length / scroller_Grow->content->Size().y, 0.0f, 1.0f);
}

// Called by a row once its free claim is saved. The stored level only moves forward here, and the
// slider and the rows are then brought up to it.
void UIPassesPanel::AdvanceGrowLine(int claimedLevel) {
  if (claimedLevel > LocalData::HasGotPassesGrowRewardLevel()) {
    // Stored before the tween starts, as GrowSliderValue works from the stored level. Its 0.5
    // seconds match the two row segments of 0.25 each.
    LocalData::SetHasGotPassesGrowRewardLevel(claimedLevel);
    tween::KillAll(*slider_Grow);
    tween::FillTo(*slider_Grow, GrowSliderValue(), 0.5f).With(Ease::Linear);
  }
  // Rows compare their number with this while they are reloaded and so know which segments to
  // animate. It is put back to -1 straight afterwards, or rows filled later by scrolling would
  // play the animation again.
  lastGetGrowFreeItemId = claimedLevel;
  PassesGrowItemController->ReloadData(false);
  lastGetGrowFreeItemId = -1;
}

void UIPassesPanel::DrawSeasonPage() {
  const char* title = LocalData::IsSeasonPassesOver() ? "139" : "126";
  tmp_SeasonTitleTips->SetTerm(title);
  tmp_SeasonTitleTips2->SetTerm(title);

  // Being over and being hidden are separate states: the first only changes the title, the second
  // replaces the progress and the list with the coming soon notice.
  const bool hidden = LocalData::IsSeasonPassesShouldHide();
  Trans_Progress->SetActive(!hidden);
  scroller_Season->Self().SetActive(!hidden);
  Trans_CommingSoon->SetActive(hidden);

  ScrollToLevel(*scroller_Season, LocalData::GetCanGetSeasonRewardLevel(),
                PassesSeasonItemController->CellData().size());
  ShowSeasonProgress();
  ShowRemainingTime();
}

void UIPassesPanel::ShowSeasonProgress() {
  const SeasonProgress progress =
      ProgressOfSeason(GlobalExcelData::GetAllPassesSeasonConfig(), LocalData::GetSeasonPassesActivation());
  // Shows the level being worked towards, so 3 reached gives 4. Once the season is complete there
  // is no next level, and the last one reached stays.
  tmp_NextLevel->SetText(std::to_string(progress.reached + (progress.complete ? 0 : 1)));
  tmp_Progress->SetText(progress.complete ? "Max" : fmt::format("{}/{}", progress.points, progress.need));
  slider_Progress->fillAmount = progress.Share();
}

void UIPassesPanel::ShowRemainingTime() {
  tmp_RemainTime->SetText(RemainingTimeText(LocalData::GetSeasonPassesEndTime() - TimeUtils::GetTimeStamp()));
}

}  // namespace tg
