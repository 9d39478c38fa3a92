#pragma once

#include "battle/panels/result_panel.h"
#include "engine/routines/routine.h"

namespace tg {

// The names are reported as they are.
TG_ENUM(WinRewardType,
        无,            // Skipped.
        随机道具,      // Three random props, by their button.
        钻石,          // Diamonds, by their button.
        金币,          // Coins, by their button.
        随机道具图标,  // The props, by their picture.
        钻石图标,      // The diamonds, by their picture.
        金币图标       // The coins, by their picture.
);

// Opening it advances the saved level. It offers one of three bonuses for a video, and goes home after that or a skip.
class WinPanel final : public ResultPanel {
 public:
  WinPanel() : ResultPanel("UIstartwin", "UIidlewin") {}
  void Bind(Binder& bind) override;
  // What a won level earns before any bonus: the next level. The panel does it as it opens.
  static void RecordWin();

 private:
  void OnInit() override;
  void OnShow(const PanelArgs& para) override;
  void PlanEntry() override;
  void PlayRewardEnterAudio();
  void Choose(WinRewardType type);
  Routine Grant(WinRewardType type);
  void OnClickSkipButton();
  void ReturnHome();

  Handle<Object> Trans_Win, Trasn_Tips;
  Handle<Object> Trans_Reward1, Trans_Reward2, Trans_Reward3, Trans_Ads1, Trans_Ads2, Trans_Ads3;
  int level = 0;
  WinRewardType selectReward = WinRewardType::无;
  bool decided = false;  // A bonus was granted or skipped, and no button does anything more.
};

}  // namespace tg
