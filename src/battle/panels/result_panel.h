#pragma once

#include <initializer_list>
#include <string>

#include "core/panels/panel_base.h"
#include "engine/tweens/tween.h"

namespace tg {

class SkeletonAnimation;
class Text;

// What the win and the fail panel share: a banner that plays an intro and then idles, the level, the coins that were
// picked up in it, and parts that stay hidden until the intro is over.
class ResultPanel : public PanelBase {
 public:
  void Bind(Binder& bind) override;

 protected:
  ResultPanel(std::string introClip, std::string idleClip)
      : introClip(std::move(introClip)), idleClip(std::move(idleClip)) {}

  void OnCreate() override { RegisterAnimationEvent(); }
  virtual void RegisterAnimationEvent();
  void OnShow(const PanelArgs& para) override;
  // Makes the parts appear with Reveal.
  virtual void PlanEntry() = 0;
  virtual void OnEntered() {}

  // Has these parts grow from nothing, `at` seconds after the intro.
  void Reveal(float at, float seconds, std::initializer_list<Object*> parts);

  Handle<Text> levelText;
  Handle<Object> Trans_CoinRoot, skipButtonRoot;
  Tween entry;  // It waits for the intro.

 private:
  std::string introClip, idleClip;
  Handle<SkeletonAnimation> skeletonGraphic;
  Handle<Text> coinText;
};

}  // namespace tg
