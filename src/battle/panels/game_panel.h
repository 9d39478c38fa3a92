#pragma once

#include "core/panels/panel_base.h"
#include "data/enums.h"

namespace tg {

class ButtonBase;
class GameBannerRoot;
class LevelProgressBar;
class Prop;
class ShootButton;
class Text;

// The display and controls of a running level. The director opens it at the start and closes it on the way home.
class GamePanel final : public PanelBase {
 public:
  void Bind(Binder& bind) override;

  void InitWave(int totalWave, bool haveBoss);
  void SetCurrentWave(int wave);
  void RefreshPanelText();
  // "SkillRoot/Prop1" under `moveRoot` is the bomb's, and so on.
  Prop& PropButton(PropType type) const;

  Handle<Object> moveRoot, skillRoot;
  Handle<ShootButton> shootButton;
  Handle<GameBannerRoot> bannerRoot;

 private:
  void OnInit() override;
  void OnShow(const PanelArgs& para) override;
  void OnClose() override;
  void OnClickBackButton();

  Handle<LevelProgressBar> progressBar;
  Handle<ButtonBase> backButton;
  Handle<Text> levelText;
};

}  // namespace tg
