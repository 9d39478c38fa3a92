#pragma once

#include <vector>

#include "core/panels/panel_base.h"
#include "data/reward_data.h"
#include "engine/tweens/tween.h"

namespace tg {

// The lucky wheel. The day's free spin starts by itself when the popup opens, and is spent from that moment; any
// further spin costs a video.
class TurntablePanel final : public PanelBase {
 public:
  void Bind(Binder& bind) override;

  void OnClickRotateButton();
  void OnClickRotateCompleted();  // Skips to the end of a running spin.
  void OnClickCloseButton();

 private:
  void OnInit() override;
  void OnShow(const PanelArgs& para) override;
  void OnFrame() override;

  void UpdateRotateButton();
  void ShowCells();
  void StartLights();
  void RotateForFree();
  void Rotate(bool free);
  void SetRotating(bool value);
  void OnLanded(int segment);

  Handle<Object> bg, rotateBg, lightRoot, pointer;
  std::vector<Handle<Object>> RewardRoots;
  Handle<Object> closeButton, rotateButton, adIcon, adText, skipHint;
  bool freeRotate = false;
  std::vector<RewardData> rewardDatas;  // As the cells show them.
  Tween rotateTween, lightSequence;
  bool isRotating = false;
};

}  // namespace tg
