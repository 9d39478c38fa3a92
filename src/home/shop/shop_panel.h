#pragma once

#include "core/panels/panel_base.h"
#include "data/enums.h"
#include "engine/base/color.h"

namespace tg {

class ButtonBase;
class ScrollView;

// The shop, opened with a ShopPage. Each page borrows its rows from the pools when it is first shown. In a battle there
// is only the prop page, and game time stands until the shop closes.
class ShopPanel final : public PanelBase {
 public:
  void Bind(Binder& bind) override;

  // Points the hand at this prop's row, and at no other.
  void SetGuideProp(PropType propType);

 private:
  void OnInit() override;
  void OnShow(const PanelArgs& para) override;
  void OnClose() override;

  void ShowRolePage();
  void ShowPropPage();
  void SelectTab(ShopPage page);
  void ShowList(ShopPage page);
  void HideTabs();
  void InitRoleItems();
  void InitPropItems();

  Handle<ScrollView> roleScrollRect, propScrollRect;
  Handle<Object> bg, buttonBg;
  Handle<ButtonBase> roleButton, propButton;
  Handle<Object> roleObj, propObj;
  Color buttonTextColor;
  TemplatePtr roleItemTemplate, propItemTemplate;
  bool roleInited = false, propInited = false;
};

}  // namespace tg
