#pragma once

#include "core/panels/panel_base.h"

namespace tg {

class CheckinSignRoot;
class CheckinTaskRoot;
class Text;

// The popup with the sign-in and the tasks behind two tabs. It is opened with two bools, whether a sign-in and whether
// a task is waiting, and starts on the tasks when only they are.
class CheckinPanel final : public PanelBase {
 public:
  void Bind(Binder& bind) override;

  void OnClickLoginButton();
  void OnClickTaskButton();

 private:
  void OnShow(const PanelArgs& para) override;
  void OnClose() override;
  void ShowPage(bool sign);

  Handle<Text> titleText;
  Handle<CheckinSignRoot> signRoot;
  Handle<CheckinTaskRoot> taskRoot;
  Handle<Object> signButton, taskButton, obj_SignSelected, obj_TaskSelected;
};

}  // namespace tg
