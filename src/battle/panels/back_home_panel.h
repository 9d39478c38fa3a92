#pragma once

#include "core/panels/panel_base.h"

namespace tg {

// Asks whether to give up the level. Game time stands while it is open.
class BackHomePanel final : public PanelBase {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnShow(const PanelArgs& para) override;
  void OnClose() override;
  void OnClickReturnHome();
};

}  // namespace tg
