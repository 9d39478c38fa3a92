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

// The object under which toasts appear.
class ToastManager final : public MonoSingleton<ToastManager> {
 public:
  void ShowToast(std::string text);
};

}  // namespace tg
