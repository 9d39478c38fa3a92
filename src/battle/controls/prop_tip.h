#pragma once

#include "data/enums.h"
#include "engine/scene/component.h"

namespace tg {

// Makes a bubble over the hero tappable. At home a tap uses the prop at once; in a battle it taps the prop's button,
// so that the cool-down holds.
class PropTip final : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnClick();

 private:
  void OnCreate() override;
  void OnEnable() override { ReadCount(); }
  void ReadCount();

  PropType type = PropType::空;
  int count = 0;
};

}  // namespace tg
