#pragma once

#include "core/panels/panel_base.h"

namespace tg {

class Text;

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
