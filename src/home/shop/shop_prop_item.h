#pragma once

#include "data/enums.h"
#include "engine/scene/object.h"

namespace tg {

class Image;
class Text;

// The shop's row for one prop, which is for sale from the level at which its button unlocks.
class ShopPropItem final : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init(PropType type);

  // Shows the hand if this is that prop's row, and hides it otherwise.
  void SetGuideProp(PropType type) { guideHand->SetActive(type == propType); }
  void OnClickDiamondButton();

 private:
  void UpdateCount();

  Handle<Image> thumbnail;
  Handle<Text> countText, nameText, descText;
  Handle<Object> diamondButton, lockButton, guideHand;
  PropType propType = PropType::空;
};

}  // namespace tg
