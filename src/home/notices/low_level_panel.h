#pragma once

#include "core/panels/panel_base.h"

namespace tg {

class SkeletonAnimation;
class Text;

// Warns that the hero is weaker than the level, shows the unit that would match it, and lets the player fight anyway.
class LowLevelPanel final : public PanelBase {
 public:
  void Bind(Binder& bind) override;

  void OnClickFightButton();

 private:
  void OnShow(const PanelArgs& para) override;

  Handle<SkeletonAnimation> figure;
  Handle<Text> recommendedLevelText;
};

}  // namespace tg
