#pragma once

#include "data/enums.h"
#include "engine/scene/component.h"

namespace tg {

class Image;
class Text;

// A prop's button. A cover lies over it while it is locked, while props are disabled and while it cools down, and a
// covered button takes no tap. With none of the prop left, a tap leads to the shop.
class Prop final : public Component {
 public:
  void Bind(Binder& bind) override;

  void OnClick();
  bool CanUse() const;
  void UseProp();

  PropType type = PropType::空;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void DisableProp();
  void EnableProp();
  void UpdatePropCount();

  Handle<Text> countText, cdText;
  Handle<Image> cdMask;
  int count = 0;
  bool isUnlocked = false;
  float cd = 5, time = 0;  // The cool-down, and what is left of it.
};

}  // namespace tg
