#pragma once

#include "core/panels/panel_base.h"

namespace tg {

class Text;

// Asks for a rating, once: being shown counts as having rated. Four or five stars lead to the store's review and a
// reward, fewer to the feedback form.
class AndroidPraisePanel final : public PanelBase {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnInit() override;
  void OnShow(const PanelArgs& para) override;
  void SelectStars(int count);
  void OnClickSubmitButton();

  Handle<Object> starNode;  // Each child is a button whose first child is the lit star.
  Handle<Object> rewardLight;
  Handle<Text> rewardText;
  int diamondCount = 200, startCount = 5;
};

}  // namespace tg
