#pragma once

#include <string>
#include <vector>

#include "core/panels/panel_base.h"
#include "core/singletons/mono_singleton.h"
#include "engine/text/text.h"

namespace tg {

// One short message. Its template moves it, and calls "Recycle" when it has faded.
class Toast final : public Component {
 public:
  void Bind(Binder& bind) override;

  void Show(std::string words) { text->SetText(std::move(words)); }
  void Recycle();

 private:
  Handle<Text> text;
};

// The object under which toasts appear. It rests low, under the windows. A page or a window on which that would cover
// what the player reads marks a better place with an object named "ToastLine". A toast shows from the frame after it
// was raised, once the steps that raised it have closed and opened their windows, over the panel then on top: the
// manager stands at that panel's line, and does not move while the toast shows. Once another panel is on top, the
// toasts showing go at once, since what lies under them has changed.
class ToastManager final : public MonoSingleton<ToastManager> {
 public:
  void ShowToast(std::string text);

 private:
  void OnCreate() override { restingPlace = Self().AnchoredPosition(); }
  void OnAnimate() override;

  Vec2 restingPlace;
  Handle<PanelBase> over;       // The panel that the toasts showing came over.
  std::vector<Object*> raised;  // In this frame, and not shown yet. Only compared, as the pool keeps them.
};

}  // namespace tg
