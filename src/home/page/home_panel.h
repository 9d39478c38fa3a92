#pragma once

#include "core/panels/panel_base.h"
#include "engine/routines/routine.h"
#include "engine/scene/object.h"

namespace tg {

class MergeRoot;
class Text;

// The home page: the merge board, the start button and the buttons around the field. Every showing sets it up and then
// offers its popups one after the other; that chain is in home_panel_entry.cpp.
class HomePanel final : public PanelBase {
 public:
  void Bind(Binder& bind) override;

  void StartGame();
  // Slides the page away, deaf to input, and then closes it.
  void CloseWithAnimation();
  bool IsLeaving() const { return leaving; }

  // Looks for the next air drop after GameConstant::AirDropRefreshTime.
  void SetTimeOutCheckAirDrop();
  void RefreshPanelText();
  void CheckShowGift();

  Handle<Object> airDropRoot;
  Handle<MergeRoot> mergeRoot;
  Handle<Object> settingsButton, leftRoot, rightRoot, startButton, speedUpButton, doubleEarningButton, timePackage;
  Handle<Text> levelText;

 private:
  static constexpr char kDoubleEarningPlacement[] = "加速收益(无弹窗)";

  void OnInit() override;
  void OnShow(const PanelArgs& para) override;
  void OnClose() override;

  void SetUp();
  Routine OfferPopups();
  Routine OfferOfflineEarnings();
  Routine OfferSignIn();
  Routine OfferRating();
  void ShowGuide();

  void CheckAirDrop();
  void RecycleAirDrops();

  void OnClickStartButton();
  void OnClickShopButton();
  void OnClickSpeedUpButton();
  void OnClickDoubleEarningButton();
  void OnClickGiftButton();
  void OnClickCheckinButtonButton();
  void OnClickSettingsPanel();
  void OnClickLevelText();

  bool firstShowAirDrop = true, leaving = false;
};

}  // namespace tg
