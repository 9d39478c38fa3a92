#pragma once

#include "engine/scene/object.h"

namespace tg {

// The bar along the top of the screen, which holds the currency bars for the whole run. It fits itself to the screen
// when it is created.
class TopMenu final : public Component {
 public:
  void Bind(Binder& bind) override;

  // Grows the bar from its present height by half of what a tall screen has over 9:16, up to a limit.
  void FitScreen();

 private:
  void OnCreate() override {
    testBanner->SetActive(false);
    FitScreen();
  }

  Handle<Object> testBanner;
  float originHeight = 0;
};

}  // namespace tg
