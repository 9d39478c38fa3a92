#pragma once

#include <string>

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

// The object under which toasts appear. It rests low, under the windows. A page on which that would cover its own
// controls marks a better place with an object named "ToastLine", and while that page is on top the manager stands
// there. The toasts showing go with it, so that one raised in a window moves to the page's line once the window has
// closed.
class ToastManager final : public MonoSingleton<ToastManager> {
 public:
  void ShowToast(std::string text);

 private:
  void OnCreate() override { restingPlace = Self().AnchoredPosition(); }
  void OnAnimate() override;
  void TakeLine();

  Vec2 restingPlace;
};

}  // namespace tg
