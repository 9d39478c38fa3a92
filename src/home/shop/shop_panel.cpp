/*
 * Runs the shop's unit and prop pages, whose rows come from pools and are built when a page is
 * first shown. OnShow picks the page from its argument; the page call logs the opening, sets up
 * the tabs, fills its list if needed and then makes that list visible. During a battle the prop
 * page hides the tabs and stops time, and OnClose starts it again.
 */
#include "home/shop/shop_panel.h"

#include "battle/panels/game_panel.h"
#include "core/panels/button_base.h"
#include "core/panels/ui_manager.h"
#include "core/pools/pool_manager.h"
#include "core/resources/required.h"
#include "data/game_constant.h"
#include "data/local_data.h"
#include "engine/run/time.h"
#include "engine/text/text.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "home/shop/shop_prop_item.h"
#include "home/shop/shop_role_item.h"
#include "home/shop/shop_rules.h"
#include "services/analytics/analytics_controller.h"

namespace tg {
namespace {

constexpr float kListBottomWithoutTabs = 100;

template <class Row>
Row& AddRow(const TemplatePtr& source, const ScrollView& list) {
  return PoolManager::Instance().SpawnRow(source, *list.content).Require<Row>();
}

}  // namespace

void ShopPanel::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("roleScrollRect", roleScrollRect);
  bind.Field("propScrollRect", propScrollRect);
  bind.Field("bg", bg);
  bind.Field("buttonBg", buttonBg);
  bind.Field("roleButton", roleButton);
  bind.Field("propButton", propButton);
  bind.Field("roleObj", roleObj);
  bind.Field("propObj", propObj);
  bind.Field("buttonTextColor", buttonTextColor);
  bind.Handler("ShowRolePage", &ShopPanel::ShowRolePage);
  bind.Handler("ShowPropPage", &ShopPanel::ShowPropPage);
}

void ShopPanel::OnInit() {
  roleItemTemplate = RequiredItem("ShopRoleItem");
  propItemTemplate = RequiredItem("ShopPropItem");
}

void ShopPanel::OnShow(const PanelArgs& para) {
  bg->SetLocalScale(1);
  // The first argument must hold a ShopPage; std::any_cast throws on another type.
  const auto page = std::any_cast<ShopPage>(para.at(0));
  if (page == ShopPage::角色页) ShowRolePage();
  if (page == ShopPage::道具页) ShowPropPage();
}

void ShopPanel::OnClose() {
  // Undoes the pause of a shop opened in battle; after other openings it just sets 1 again.
  Time::SetScale(1);
  // The flag tells whether the page has spawned rows; the pool of a page that was not visited is
  // left alone.
  if (roleInited) PoolManager::Instance().DeactivatePool(roleItemTemplate);
  if (propInited) PoolManager::Instance().DeactivatePool(propItemTemplate);
  PanelBase::OnClose();
}

// Reaches the rows that exist by now, so it does nothing before the prop page has been filled.
void ShopPanel::SetGuideProp(PropType propType) {
  for (ShopPropItem* row : propScrollRect->content->GetAllInChildren<ShopPropItem>()) row->SetGuideProp(propType);
}

void ShopPanel::ShowRolePage() {
  AnalyticsController::UploadOpenShopEvent("主界面角色页");
  SelectTab(ShopPage::角色页);
  // std::exchange gives the old value and sets the flag, so the rows are built on the first visit
  // and kept for later ones.
  if (!std::exchange(roleInited, true)) InitRoleItems();
  ShowList(ShopPage::角色页);
}

void ShopPanel::ShowPropPage() {
  // With GamePanel showing, the tabs are hidden, so there is none to mark as current.
  if (UIManager::Instance().IsPanelShowing<GamePanel>()) {
    AnalyticsController::UploadOpenShopEvent("关卡内道具页");
    HideTabs();
    Time::SetScale(0);
  } else {
    AnalyticsController::UploadOpenShopEvent("主界面道具页");
    SelectTab(ShopPage::道具页);
  }
  if (!std::exchange(propInited, true)) InitPropItems();
  ShowList(ShopPage::道具页);
}

void ShopPanel::SelectTab(ShopPage page) {
  const auto mark = [this](ButtonBase& tab, bool current) {
    tab.Self().GetInChildren<Text>()->color = current ? buttonTextColor : Color{1, 1, 1, 1};
    // Disabling the current tab keeps a tap from logging and showing the same page again.
    tab.SetEnabled(!current);
  };
  mark(*roleButton, page == ShopPage::角色页);
  mark(*propButton, page == ShopPage::道具页);
}

void ShopPanel::ShowList(ShopPage page) {
  roleScrollRect->Self().SetActive(page == ShopPage::角色页);
  roleObj->SetActive(page == ShopPage::角色页);
  propScrollRect->Self().SetActive(page == ShopPage::道具页);
  propObj->SetActive(page == ShopPage::道具页);
}

// The prop list takes over the room of the hidden tabs; the window keeps its size.
void ShopPanel::HideTabs() {
  roleButton->Self().SetActive(false);
  propButton->Self().SetActive(false);
  buttonBg->SetActive(false);
  Object& list = propScrollRect->Self();
  list.SetOffsetMin(Vec2(list.OffsetMin().x, kListBottomWithoutTabs));
}

void ShopPanel::InitRoleItems() {
  for (int level = 1; level <= GameConstant::MaxMergeLevel(); ++level) {
    AddRow<ShopRoleItem>(roleItemTemplate, *roleScrollRect).Init(level);
  }
  Object& content = *roleScrollRect->content;
  const auto& layout = content.Require<ColumnLayout>();
  // Scrolls on the first fill to a position worked out from the player's merge level. Padding and
  // spacing are read from the layout, so the offset follows changes to the template.
  content.SetAnchoredPosition(Vec2(
      0, ShopScrollOffset(LocalData::MergeLevel(), GameConstant::MaxMergeLevel(), layout.padding.top, layout.spacing)));
}

void ShopPanel::InitPropItems() {
  for (const PropType type : {PropType::炸弹, PropType::医疗包, PropType::能量电池, PropType::击退波}) {
    AddRow<ShopPropItem>(propItemTemplate, *propScrollRect).Init(type);
  }
}

}  // namespace tg
