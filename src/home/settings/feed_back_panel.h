#pragma once

#include "core/panels/panel_base.h"
#include "engine/base/color.h"

namespace tg {

class ButtonBase;
class InputField;
class Text;
class Toggle;

// The feedback form. Its template holds a portrait and a landscape layout, so it finds its controls by path once it
// has picked one. It sends one request at a time, keeps its text when that fails, and may be closed meanwhile.
class FeedBackPanel final : public PanelBase {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnInit() override;
  void OnShow(const PanelArgs& para) override;
  Object& ChooseLayout();
  void BindCategory(int category, const Object& control, Handle<Toggle>& toggle, Handle<Text>& label);
  void ChooseCategory(int category);
  void ShowCount();
  void Submit();
  void OnUploaded(bool success);

  Handle<Text> improveText, complainText, otherText, bugText, countText;
  Handle<Toggle> improveToggle, complainToggle, otherToggle, bugToggle;
  Handle<InputField> adviceInput, facebookInput, emailInput, phoneInput;
  Handle<ButtonBase> submitBtn, returnBtn;
  int toggleType = 1;  // The category, in the order of the toggles.
  Color checkColor = kWhite, normalColor{84 / 255.0f, 142 / 255.0f, 1};
  bool sending = false;
};

}  // namespace tg
