/*
 * Collects advice, a category and optional contacts and uploads them. OnInit picks the layout,
 * then finds the controls in it and connects them, so the handles are unset before it has run.
 * Submit checks the text, locks the form with the sending flag and starts the upload; OnUploaded
 * unlocks it and closes the panel on success.
 */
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
  // Both layouts must offer the paths used below, since the lookups run on whichever was chosen.
  const Object& root = ChooseLayout();
  countText = &root.Child("AdviceRoot/CountText").Require<Text>();
  adviceInput = &root.Child("AdviceRoot/AdviceInput").Require<InputField>();
  facebookInput = &root.Child("InfoRoot/FaceBook/InputField").Require<InputField>();
  emailInput = &root.Child("InfoRoot/Email/InputField").Require<InputField>();
  phoneInput = &root.Child("InfoRoot/Phone/InputField").Require<InputField>();
  submitBtn = &root.Child("SubmitBtn").Require<ButtonBase>();
  returnBtn = &Self().Child("Title/ReturnBtn").Require<ButtonBase>();

  returnBtn->onClick.Connect(*this, [this] { Close(); });
  submitBtn->onClick.Connect(*this, [this] { Submit(); });
  adviceInput->onValueChanged.Connect(*this, [this](const std::string&) { ShowCount(); });
  const Object& toggles = root.Child("AdviceRoot/AdviceBan");
  // These numbers are sent as the category and must match the order of the labels in
  // ChooseCategory.
  BindCategory(1, toggles.Child("ImproveToggle"), improveToggle, improveText);
  BindCategory(2, toggles.Child("ComplainToggle"), complainToggle, complainText);
  BindCategory(3, toggles.Child("OtherToggle"), otherToggle, otherText);
  BindCategory(4, toggles.Child("BugToggle"), bugToggle, bugText);
  ChooseCategory(toggleType);
  ShowCount();
}

void FeedBackPanel::OnShow(const PanelArgs&) { AnalyticsController::Event("ui_open", "ui_name", "反馈"); }

Object& FeedBackPanel::ChooseLayout() {
  // A square screen takes the vertical layout, because neither side is greater.
  const bool wide = ScreenSize().x > ScreenSize().y;
  Self().Child(wide ? "VerticalRoot" : "HorizontalRoot").SetActive(false);
  Object& root = Self().Child(wide ? "HorizontalRoot" : "VerticalRoot");
  root.SetLocalScale(FeedbackFormScale(ScreenSize()));
  root.SetActive(true);
  return root;
}

void FeedBackPanel::BindCategory(int category, const Object& control, Handle<Toggle>& toggle, Handle<Text>& label) {
  toggle = &control.Require<Toggle>();
  label = &control.Child("Label").Require<Text>();
  toggle->onValueChanged.Connect(*this, [this, category](bool on) {
    // Ignoring false keeps a toggle that is being switched off from choosing its own category
    // again.
    if (on) ChooseCategory(category);
  });
}

void FeedBackPanel::ChooseCategory(int category) {
  toggleType = category;
  int labelled = 0;
  for (Text* label : {improveText, complainText, otherText, bugText}) {
    label->color = ++labelled == category ? checkColor : normalColor;
  }
}

// Counts UTF-16 units, so a character outside the basic plane, such as most emoji, counts as two.
void FeedBackPanel::ShowCount() { countText->SetText(fmt::format("{}/240", Utf16Length(adviceInput->GetText()))); }

void FeedBackPanel::Submit() {
  if (sending) return;
  if (IsBlankAdvice(adviceInput->GetText())) return ToastManager::Instance().ShowToast(Terms::Get("105"));
  // Set before the upload starts, so further taps return at the top until OnUploaded clears it.
  sending = true;
  submitBtn->SetGray(true);
  const std::string contacts = JoinContacts(facebookInput->GetText(), emailInput->GetText(), phoneInput->GetText());
  DeviceUtils::UploadDeviceInfo(*this, toggleType, contacts, adviceInput->GetText(),
                                [this](bool success, const std::string&) { OnUploaded(success); });
}

void FeedBackPanel::OnUploaded(bool success) {
  // Cleared on failure too, so the text still in the form can be sent again.
  sending = false;
  submitBtn->SetGray(false);
  ToastManager::Instance().ShowToast(Terms::Get(success ? "106" : "852"));
  // A form that was closed in this very frame must not close its successor.
  if (success && !Self().Doomed()) Close();
}

}  // namespace tg
