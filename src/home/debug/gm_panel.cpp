/*
 * Lets a tester type in levels or a test group, flip two switches and add currency. Each save
 * handler checks its input, applies the value and passes the outcome to Report, which shows a
 * toast and redraws the panel. The switches redraw without a toast, and the currency buttons show
 * a toast without a redraw, since the panel displays no balance.
 */
#include "home/debug/gm_panel.h"

#include "battle/director/game_manager.h"
#include "core/panels/pop_in.h"
#include "core/panels/toast.h"
#include "core/panels/ui_manager.h"
#include "data/config/ab_test_controller.h"
#include "data/config/game_config.h"
#include "data/game_constant.h"
#include "data/local_data.h"
#include "engine/base/parsing.h"
#include "engine/text/terms.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "home/board/merge_manager.h"
#include "home/page/home_panel.h"
#include "services/sdk_local_data.h"

namespace tg {
namespace {

std::optional<int> LevelIn(const InputField& input, int highest) {
  // Text that is not a number becomes 0, which lies below the lowest level and is refused with the
  // other values out of range. With a highest level of 50, "1" and "50" pass, while "0", "51" and
  // "abc" give nullopt.
  const int level = ParseNumber<int>(input.GetText()).value_or(0);
  return level >= 1 && level <= highest ? std::optional(level) : std::nullopt;
}

}  // namespace

void GMPanel::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("mergeLevelInput", mergeLevelInput);
  bind.Field("gameLevelInput", gameLevelInput);
  bind.Field("testGroupInput", testGroupInput);
  bind.Field("sourceSwitchButton", sourceSwitchButton);
  bind.Field("adSwitchButton", adSwitchButton);
  bind.Field("switchOnSprite", switchOnSprite);
  bind.Field("switchOffSprite", switchOffSprite);
  bind.Handler("OnSaveMergeLevel", &GMPanel::OnSaveMergeLevel);
  bind.Handler("OnSaveGameLevel", &GMPanel::OnSaveGameLevel);
  bind.Handler("OnSaveTestGroup", &GMPanel::OnSaveTestGroup);
  bind.Handler("OnClickSourceSwitch", &GMPanel::OnClickSourceSwitch);
  bind.Handler("OnClickAdSwitch", &GMPanel::OnClickAdSwitch);
  bind.Handler("OnClickAddCoin", &GMPanel::OnClickAddCoin);
  bind.Handler("OnClickAddDiamond", &GMPanel::OnClickAddDiamond);
}

void GMPanel::OnShow(const PanelArgs&) {
  Unfold(Self().Child("Bg"));
  Refresh();
}

void GMPanel::Refresh() {
  // The current values appear as placeholders, so the tester sees them without their counting as
  // input.
  mergeLevelInput->placeholder->SetText(std::to_string(LocalData::MergeLevel()));
  gameLevelInput->placeholder->SetText(std::to_string(LocalData::GameLevel()));
  testGroupInput->placeholder->SetText(ABTestController::group());
  sourceSwitchButton->sprite = SDKLocalData::IsNatureUser() ? switchOnSprite : switchOffSprite;
  adSwitchButton->sprite = GameConfig::Instance().haveAd ? switchOnSprite : switchOffSprite;
}

void GMPanel::Report(bool accepted) {
  ToastManager::Instance().ShowToast(accepted ? "set success" : "set fail");
  // Redrawn after a refusal as well, so the placeholders keep showing the values in force.
  Refresh();
}

void GMPanel::OnSaveMergeLevel() {
  const std::optional<int> level = LevelIn(*mergeLevelInput, GameConstant::MaxMergeLevel());
  if (level) {
    LocalData::SetMergeLevel(*level);
    // The level is stored first, so that the change of the home player comes after the new value
    // is in place.
    GameManager::Instance().ChangeHomePlayer();
  }
  Report(level.has_value());
}

void GMPanel::OnSaveGameLevel() {
  const std::optional<int> level = LevelIn(*gameLevelInput, GameConstant::MaxGameLevel());
  if (level) {
    LocalData::SetGameLevel(*level);
    GameManager::Instance().GoToHome();
    UIManager::Instance().OpenPanel<HomePanel>();
  }
  Report(level.has_value());
}

void GMPanel::OnSaveTestGroup() {
  const std::string& group = testGroupInput->GetText();
  // The match is exact: "a" or "A " is refused.
  const bool known = group == "A" || group == "B";
  if (known) {
    LocalData::SetABTestGroup(group);
    ABTestController::InitGroup();
  }
  Report(known);
}

void GMPanel::OnClickSourceSwitch() {
  SDKLocalData::SetIsNatureUser(!SDKLocalData::IsNatureUser());
  Refresh();
}

void GMPanel::OnClickAdSwitch() {
  // Flips the flag on the shared GameConfig instance.
  GameConfig::Instance().haveAd = !GameConfig::Instance().haveAd;
  Refresh();
}

void GMPanel::OnClickAddCoin() {
  const MergeManager& board = MergeManager::Instance();
  // Ten times the coin price at the level the board recommends buying: a price of 300 gives 3000
  // coins.
  LocalData::AddCoinCount(board.GetCoinBuyPriceByLevel(board.RecommendBuyLevel()) * 10);
  ToastManager::Instance().ShowToast(Terms::Get("99"));
}

void GMPanel::OnClickAddDiamond() {
  LocalData::AddDiamondCount(2000);
  ToastManager::Instance().ShowToast(Terms::Get("99"));
}

}  // namespace tg
