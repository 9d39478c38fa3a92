#include "core/panels/panel_base.h"

#include "core/panels/ui_manager.h"

namespace tg {

void PanelBase::Bind(Binder& bind) {
  bind.Field("panelOrder", panelOrder);
  bind.Handler("Close", &PanelBase::Close);
}

void PanelBase::Close() {
  // A panel that has closed must not take its successor with it.
  if (!closing) UIManager::Instance().ClosePanel(typeid(*this));
}

}  // namespace tg
