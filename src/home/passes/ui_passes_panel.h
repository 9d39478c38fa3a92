#pragma once

#include <string>

#include "core/panels/panel_base.h"
#include "data/enums.h"

namespace tg {

class Button;
class Image;
class PassesGrowItemController;
class PassesSeasonItemController;
class ScrollView;
class Text;

// The page of the two passes, one to a tab: the grow pass pays for unit levels, the season pass for the points that
// tasks bring. Both tracks of each are open to everyone. Opening the page is what starts a season.
class UIPassesPanel final : public PanelBase {
 public:
  void Bind(Binder& bind) override;

  // These take a reward as the tables have it. GetReward opens the reward popup, or refuses a unit that has no room.
  static bool GetReward(RewardType type, const std::string& count);
  static void UpdateText(Text& label, RewardType type, const std::string& count);
  static void UpdateIcon(Image& icon, RewardType type, const std::string& count);

  // For its rows.
  void ShowRedPoints();
  void AdvanceGrowLine(int claimedLevel);
  int lastGetGrowFreeItemId = -1;  // Set only during the reload that follows a free claim.

 private:
  enum Page { kGrow, kSeason };

  void OnShow(const PanelArgs& para) override;
  void OnFrame() override;

  void SelectPage(Page page);
  void ReportPage() const;
  void Draw();
  void DrawGrowPage();
  void DrawSeasonPage();
  void ShowSeasonProgress();
  void ShowRemainingTime();
  float GrowSliderValue() const;

  Handle<Button> Btn_Close, Btn_Grow, Btn_Season;
  Handle<Object> trans_PageGrow, trans_PageSeason, trans_BtnGrow, trans_BtnSeason;
  Handle<Object> Obj_RedPoint_Grow1, Obj_RedPoint_Grow2, Obj_RedPoint_Season1, Obj_RedPoint_Season2;

  Handle<tg::PassesGrowItemController> PassesGrowItemController;
  Handle<ScrollView> scroller_Grow;
  Handle<Image> slider_Grow;
  Handle<Text> tmp_GrowTitleTips, tmp_GrowTitleTips2;

  Handle<tg::PassesSeasonItemController> PassesSeasonItemController;
  Handle<ScrollView> scroller_Season;
  Handle<Text> tmp_RemainTime, tmp_NextLevel, tmp_Progress, tmp_SeasonTitleTips, tmp_SeasonTitleTips2;
  Handle<Image> slider_Progress;
  Handle<Object> Trans_Progress, Trans_CommingSoon;

  Page curPageIndex = kGrow;
  float timer = 0;
};

}  // namespace tg
