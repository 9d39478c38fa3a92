/*
 * Shows either the sign-in or the tasks and switches between them. Opening runs the same handlers
 * as a press on a tab, so it sends the same analytics event, and ShowPage then sets title, marks,
 * buttons and pages together.
 */
#include "home/checkin/checkin_panel.h"

#include "core/panels/pop_in.h"
#include "engine/text/text.h"
#include "home/checkin/sign_page.h"
#include "home/checkin/task_page.h"
#include "services/analytics/analytics_controller.h"

namespace tg {

void CheckinPanel::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("titleText", titleText);
  bind.Field("signRoot", signRoot);
  bind.Field("taskRoot", taskRoot);
  bind.Field("signButton", signButton);
  bind.Field("taskButton", taskButton);
  bind.Field("obj_SignSelected", obj_SignSelected);
  bind.Field("obj_TaskSelected", obj_TaskSelected);
  bind.Handler("OnClickLoginButton", &CheckinPanel::OnClickLoginButton);
  bind.Handler("OnClickTaskButton", &CheckinPanel::OnClickTaskButton);
}

void CheckinPanel::OnShow(const PanelArgs& para) {
  // The order of the two arguments counts, and any_cast throws for a value that isn't exactly a
  // bool, such as an int.
  const bool signWaits = std::any_cast<bool>(para.at(0)), taskWaits = std::any_cast<bool>(para.at(1));
  taskWaits && !signWaits ? OnClickTaskButton() : OnClickLoginButton();
  Unfold(Self().Child("Bg"));
}

void CheckinPanel::OnClose() {
  PanelBase::OnClose();
  // Runs on every close, whichever page was in front.
  taskRoot->RecycleRows();
}

void CheckinPanel::OnClickLoginButton() {
  AnalyticsController::OpenSignEvent();
  ShowPage(true);
}

void CheckinPanel::OnClickTaskButton() {
  AnalyticsController::OpenTaskEvent();
  ShowPage(false);
}

void CheckinPanel::ShowPage(bool sign) {
  titleText->SetTerm(sign ? "2" : "40");
  obj_SignSelected->SetActive(sign);
  obj_TaskSelected->SetActive(!sign);
  // The button of the open page is hidden, so only the other page can be chosen.
  signButton->SetActive(!sign);
  taskButton->SetActive(sign);
  signRoot->Self().SetActive(sign);
  taskRoot->Self().SetActive(!sign);
}

}  // namespace tg
