#pragma once

#include "core/panels/panel_base.h"

namespace tg {

class SkeletonAnimation;
class Text;

// Celebrates a new highest unit level, which it is opened with as an int, and offers diamonds for a video. The hero on
// the home page changes as it opens.
class NewMergePanel final : public PanelBase {
 public:
  void Bind(Binder& bind) override;

  void OnClickVideoButton();

 private:
  void OnShow(const PanelArgs& para) override;
  void OnClose() override;

  Handle<SkeletonAnimation> figure;
  Handle<Text> levelText, nameText, rewardText;
  Handle<Object> lighting;
  int level = 0, rewardCount = 0;
};

}  // namespace tg
