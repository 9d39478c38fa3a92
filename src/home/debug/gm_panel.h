#pragma once

#include "core/panels/panel_base.h"
#include "engine/render/sprite.h"

namespace tg {

class Image;
class InputField;

// For testers: sets the levels and the test group, flips two flags and adds currency. The home page's level text opens
// it, in the Debug run mode only. All it changes is saved, except the ads switch.
class GMPanel final : public PanelBase {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnShow(const PanelArgs& para) override;
  void Refresh();
  void Report(bool accepted);

  void OnSaveMergeLevel();
  void OnSaveGameLevel();
  void OnSaveTestGroup();
  void OnClickSourceSwitch();
  void OnClickAdSwitch();
  void OnClickAddCoin();
  void OnClickAddDiamond();

  Handle<InputField> mergeLevelInput, gameLevelInput, testGroupInput;
  Handle<Image> sourceSwitchButton, adSwitchButton;
  SpritePtr switchOnSprite, switchOffSprite;
};

}  // namespace tg
