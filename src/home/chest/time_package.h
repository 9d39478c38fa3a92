#pragma once

#include "engine/scene/object.h"

namespace tg {

class Text;

// The timed chest on the home page, which embeds it as Common/TimePackage. It stacks the chests that monsters drop and
// opens one when the countdown has run out, or at once for a video. The countdown runs only while the widget exists.
class TimePackage final : public Component {
 public:
  void Bind(Binder& bind) override;

  void AddCount();
  void OnClickPackage();

  Handle<Object> itemRoot;  // Where chests fly to.

 private:
  void OnCreate() override;
  void Draw();
  void CountDown();
  void Open();

  Handle<Text> countText, desc;
  Handle<Object> adIcon;
};

// Takes in the chests that arrive. It lasts for the whole run, since most of them drop in a battle, without the widget.
class ChestCollector final : public Component {
  void OnCreate() override;
};

}  // namespace tg
