#pragma once

#include "engine/scene/object.h"

namespace tg {

class Image;
class TalentItem;
class Text;

// Tells what one talent gives, and sells it when it is next on its chain. A player who is short is offered a video.
class TalentBubble final : public Component {
 public:
  void Bind(Binder& bind) override;

  void Show(TalentItem& item);
  bool Shows(const TalentItem& item) const { return talentItem.Get() == &item; }
  void OnClickBuyButton();

 private:
  void Refresh();

  Handle<Text> titleText, valueText;
  Handle<Object> buyButton;
  Handle<Image> costIcon;
  Handle<Text> costText;
  Handle<TalentItem> talentItem;
};

}  // namespace tg
