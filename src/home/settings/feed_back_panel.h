#pragma once

#include <array>

#include "core/panels/panel_base.h"
#include "engine/base/color.h"

namespace tg {

class ButtonBase;
class InputField;
class Text;

// The feedback form. Its template holds a portrait and a landscape layout, so it finds its controls by path once it
// has picked one. It sends one request at a time, keeps its text when that fails, and may be closed meanwhile.
class FeedBackPanel final : public PanelBase {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnInit() override;
  void OnShow(const PanelArgs& para) override;
  Object& ChooseLayout();
  void ChooseCategory(int category);
  void ShowCount();
  void Submit();
  void OnUploaded(bool success);

  std::array<Handle<Text>, 4> categoryTexts;  // By category, from 1.
  Handle<Text> countText;
  Handle<InputField> adviceInput, facebookInput, emailInput, phoneInput;
  Handle<ButtonBase> submitBtn;
  int toggleType = 1;
  Color checkColor = kWhite, normalColor{84 / 255.0f, 142 / 255.0f, 1};
  bool sending = false;
};

}  // namespace tg
