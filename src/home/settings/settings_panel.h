#pragma once

#include <string>
#include <vector>

#include "core/panels/panel_base.h"
#include "engine/render/sprite.h"

namespace tg {

class Image;
class Text;
class TmpClickText;

// The switches for effects and music, the language, and the ways to the feedback form and the privacy policy. Every
// change is saved at once. The privacy link opens the page that the settings file gives, or else the game's own note in
// the current language.
class SettingsPanel final : public PanelBase {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnInit() override;
  void OnShow(const PanelArgs& para) override;
  void Refresh();
  void StepLanguage(int step);

  void OnClickEffectButton();
  void OnClickBgmButton();
  void OnClickLeftButton() { StepLanguage(-1); }
  void OnClickRightButton() { StepLanguage(1); }
  void OnClickFeedbackButton();

  Handle<Image> effectButton, bgmButton;
  SpritePtr effectOnSprite, effectOffSprite, bgmOnSprite, bgmOffSprite;
  Handle<TmpClickText> privacyPolicyRoot, termsOfServiceRoot;
  Handle<Text> languageText;
  bool effectEnable = true, bgmEnable = true;
  std::vector<std::string> languageNames;
  int languageIndex = 0;
};

}  // namespace tg
