#pragma once

#include "core/panels/panel_base.h"

namespace tg {

class Text;

// What a watched video earns, in this popup or straight from the home page.
void GrantSpeedUp();

// Offers a spell of doubled income for one rewarded video.
class SpeedUpPanel final : public PanelBase {
 public:
  void Bind(Binder& bind) override;

  void OnClickVideoButton();

 private:
  void OnShow(const PanelArgs& para) override;

  Handle<Text> originProfitText, targetProfitText, rewardTimeText;
};

}  // namespace tg
