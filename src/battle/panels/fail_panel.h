#pragma once

#include "battle/panels/result_panel.h"

namespace tg {

class Image;

// Opens over the fallen hero. For four seconds it offers a revive for a video; after that only the way home is left.
class FailPanel final : public ResultPanel {
 public:
  FailPanel() : ResultPanel("UIstartlose", "UIidlelose") {}
  void Bind(Binder& bind) override;
  // Leaves the lost level for home, as the skip button does: the loss is reported, then the panel, if one is shown,
  // closes.
  static void GiveUp(FailPanel* shown = nullptr);

 private:
  void OnInit() override;
  void OnShow(const PanelArgs& para) override;
  void PlanEntry() override;
  void OnEntered() override { timeRemaining = countDownTime; }
  void OnFrame() override;
  void ShowCountDown();
  void ShowSkip();
  void OnClickReviveButton();
  void OnVideoPlaySuccess();
  void OnClickSkipButton();

  static constexpr int countDownTime = 4;

  Handle<Object> Trans_Defeat, countDownRoot, reviveButtonRoot;
  Handle<Image> countDownFillImage;
  Handle<Text> countDownText;
  float timeRemaining = 0;
  int lastSecond = 0;
};

}  // namespace tg
