#pragma once

#include <string>

#include "engine/bridge/url_opener.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"
#include "engine/ui/pointer_handler.h"

namespace tg {

// A link. It opens nothing but http and https addresses and files of the game's content.
class TmpClickText final : public PointerHandler {
 public:
  void Bind(Binder& bind) override { bind.Field("text", text); }
  void OnPointerClick(const PointerEvent&) override { OpenUrl(url); }

  Handle<Text> text;
  std::string url;
};

}  // namespace tg
