#pragma once

#include "home/tutorial/guider.h"

// The guides on the home page.
namespace tg {

// A guide that any click on its button ends, whatever comes of the click.
class ClickGuider : public Guider {
 public:
  void GuideOver() override;

 protected:
  void AwaitClick(Object& control);

 private:
  Handle<Object> button;
};

// Starts the first level. It is saved only when that is won.
class FirstStartGuider final : public ClickGuider {
  void OnFirstFrame() override;
  void GuideOver() override;
};

// Points at the start button once more, for the second level.
class SecondStartGuider final : public ClickGuider {
  void OnFirstFrame() override;
  void GuideOver() override;
};

// Points at the buy button, for the twin that the next guide merges.
class BuyButtonGuider final : public ClickGuider {
  void OnFirstFrame() override;
  void GuideOver() override;
};

// Shows the drag from the first slot to the second. Without a pair in those two it gives up, and is not saved.
class MergeGuider final : public Guider {
  void OnFirstFrame() override;
  void OnFrame() override;
  void GuideOver() override;
  void AnimateHand(Object& from, const Object& to);
};

}  // namespace tg
