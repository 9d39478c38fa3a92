#pragma once

#include "battle/director/talent_sums.h"
#include "core/panels/panel_base.h"

namespace tg {

class SkeletonAnimation;

// The home hero's fighting values, each with what the talents add to it.
class HeroInfoPanel final : public PanelBase {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnInit() override;
  void OnShow(const PanelArgs& para) override;

  Handle<SkeletonAnimation> figure;
  int level = 0;
  TalentAdditionValueData talentAdditionValueData;
};

}  // namespace tg
