#pragma once

#include <any>
#include <vector>

#include "engine/routines/completion.h"
#include "engine/scene/binder.h"

namespace tg {

// The layer root that a panel is placed under.
TG_ENUM(PanelOrder, UIRoot, WindowRoot);

// What the opener hands a panel. Read it with std::any_cast<int>(para.at(0)), by the very type that was passed.
using PanelArgs = std::vector<std::any>;

// A page or a popup. UIManager builds it from the template of its class's name at every opening, and destroys it when
// it closes. An override of Bind must call this one, which reads `panelOrder` and offers the handler "Close".
class PanelBase : public Component {
 public:
  void Bind(Binder& bind) override;

  void Close();
  // To co_await. Whoever waits resumes inside the close, while the panel is still registered: wait a frame before
  // opening another of the same class.
  Completion IsClosed() const { return closed; }

  PanelOrder panelOrder = PanelOrder::UIRoot;

 protected:
  // Once, before the panel is placed under its layer root.
  virtual void OnInit() {}
  // At every opening, also of a panel that is open already.
  virtual void OnShow(const PanelArgs& /*para*/) {}
  // An override must end by calling this one.
  virtual void OnClose() { closed.Complete(); }

 private:
  friend class UIManager;

  Completion closed;
  bool closing = false;
};

}  // namespace tg
