#include "home/settings/feed_back_panel.h"

#include "core/panels/button_base.h"
#include "core/panels/toast.h"
#include "engine/run/run.h"
#include "engine/text/terms.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "home/settings/feedback_rules.h"
#include "services/analytics/analytics_controller.h"
#include "services/native/device_utils.h"

namespace tg {

void FeedBackPanel::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("checkColor", checkColor);
  bind.Field("normalColor", normalColor);
}

void FeedBackPanel::OnInit() {
  const Object& root = ChooseLayout();
  countText = &root.Child("AdviceRoot/CountText").Require<Text>();
  adviceInput = &root.Child("AdviceRoot/AdviceInput").Require<InputField>();
  facebookInput = &root.Child("InfoRoot/FaceBook/InputField").Require<InputField>();
  emailInput = &root.Child("InfoRoot/Email/InputField").Require<InputField>();
  phoneInput = &root.Child("InfoRoot/Phone/InputField").Require<InputField>();
  submitBtn = &root.Child("SubmitBtn").Require<ButtonBase>();

  Self().Child("Title/ReturnBtn").Require<Button>().onClick.Connect(*this, [this] { Close(); });
  submitBtn->onClick.Connect(*this, [this] { Submit(); });
  adviceInput->onValueChanged.Connect(*this, [this](const std::string&) { ShowCount(); });
  int index = 0;
  for (const char* name : {"ImproveToggle", "ComplainToggle", "OtherToggle", "BugToggle"}) {
    const Object& toggle = root.Child("AdviceRoot/AdviceBan").Child(name);
    categoryTexts[index] = &toggle.Child("Label").Require<Text>();
    toggle.Require<Toggle>().onValueChanged.Connect(*this, [this, category = ++index](bool on) {
      if (on) ChooseCategory(category);
    });
  }
  ChooseCategory(toggleType);
  ShowCount();
}

void FeedBackPanel::OnShow(const PanelArgs&) { AnalyticsController::Event("ui_open", "ui_name", "反馈"); }

Object& FeedBackPanel::ChooseLayout() {
  const bool wide = ScreenSize().x > ScreenSize().y;
  Self().Child(wide ? "VerticalRoot" : "HorizontalRoot").SetActive(false);
  Object& root = Self().Child(wide ? "HorizontalRoot" : "VerticalRoot");
  root.SetLocalScale(FeedbackFormScale(ScreenSize()));
  root.SetActive(true);
  return root;
}

void FeedBackPanel::ChooseCategory(int category) {
  toggleType = category;
  for (const Handle<Text>& label : categoryTexts) label->color = normalColor;
  categoryTexts[category - 1]->color = checkColor;
}

void FeedBackPanel::ShowCount() { countText->SetText(fmt::format("{}/240", Utf16Length(adviceInput->GetText()))); }

void FeedBackPanel::Submit() {
  if (sending) return;
  if (IsBlankAdvice(adviceInput->GetText())) return ToastManager::Instance().ShowToast(Terms::Get("105"));
  sending = true;
  submitBtn->SetGray(true);
  const std::string contacts = JoinContacts(facebookInput->GetText(), emailInput->GetText(), phoneInput->GetText());
  DeviceUtils::UploadDeviceInfo(*this, toggleType, contacts, adviceInput->GetText(),
                                [this](bool success, const std::string&) { OnUploaded(success); });
}

void FeedBackPanel::OnUploaded(bool success) {
  sending = false;
  submitBtn->SetGray(false);
  ToastManager::Instance().ShowToast(Terms::Get(success ? "106" : "852"));
  // A form that was closed in this very frame must not close its successor.
  if (success && !Self().Doomed()) Close();
}

}  // namespace tg
