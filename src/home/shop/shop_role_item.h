#pragma once

#include "data/enums.h"
#include "engine/scene/object.h"

namespace tg {

class Image;
class Text;

// The shop's row for one unit level. What the level is sold for is settled in Init; its price follows each purchase.
class ShopRoleItem final : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init(int unitLevel);

  void OnClickCoinButton() { Buy(); }
  void OnClickDiamondButton() { Buy(); }

 private:
  void Buy();
  void UpdatePrice();

  Handle<Text> levelText, nameText, profitText;
  Handle<Object> lockThumbnail;
  Handle<Image> thumbnail;
  Handle<Object> coinButton, diamondButton, lockButton;
  int level = 0;
  BuyType costType = BuyType::不可购买;
};

}  // namespace tg
