/*
 * Lets the player switch effects and music, step through the languages and open the feedback form
 * or the privacy page. OnInit loads the saved switches and the language list; a change then
 * applies its setting and calls Refresh, which redraws the panel from the member state.
 */
#include "home/settings/settings_panel.h"

#include "core/events/event_center.h"
#include "core/events/game_event.h"
#include "core/panels/pop_in.h"
#include "core/panels/ui_manager.h"
#include "core/sound/audio_manager.h"
#include "data/local_data.h"
#include "engine/text/terms.h"
#include "engine/ui/image.h"
#include "home/settings/feed_back_panel.h"
#include "home/settings/tmp_click_text.h"
#include "services/startup/service_settings.h"

namespace tg {

void SettingsPanel::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("effectButton", effectButton);
  bind.Field("bgmButton", bgmButton);
  bind.Field("effectOnSprite", effectOnSprite);
  bind.Field("effectOffSprite", effectOffSprite);
  bind.Field("bgmOnSprite", bgmOnSprite);
  bind.Field("bgmOffSprite", bgmOffSprite);
  bind.Field("privacyPolicyRoot", privacyPolicyRoot);
  bind.Field("termsOfServiceRoot", termsOfServiceRoot);
  bind.Field("languageText", languageText);
  bind.Handler("OnClickEffectButton", &SettingsPanel::OnClickEffectButton);
  bind.Handler("OnClickBgmButton", &SettingsPanel::OnClickBgmButton);
  bind.Handler("OnClickLeftButton", &SettingsPanel::OnClickLeftButton);
  bind.Handler("OnClickRightButton", &SettingsPanel::OnClickRightButton);
  bind.Handler("OnClickFeedbackButton", &SettingsPanel::OnClickFeedbackButton);
}

void SettingsPanel::OnInit() {
  effectEnable = LocalData::GetIsEffectEnable();
  bgmEnable = LocalData::GetIsBgmEnable();
  for (const Terms::LanguageInfo& language : Terms::Languages()) {
    // The size before the push is the index this language is about to get. With no match the index
    // stays 0.
    if (language.code == Terms::Language()) languageIndex = static_cast<int>(languageNames.size());
    languageNames.push_back(language.name);
  }
}

void SettingsPanel::OnShow(const PanelArgs&) {
  Unfold(Self().Child("Bg"));
  Refresh();
  termsOfServiceRoot->Self().SetActive(false);
}

void SettingsPanel::Refresh() {
  effectButton->sprite = effectEnable ? effectOnSprite : effectOffSprite;
  bgmButton->sprite = bgmEnable ? bgmOnSprite : bgmOffSprite;
  // languageNames follows the order of Terms::Languages(), so one index serves both.
  languageText->SetText(languageNames[languageIndex]);
  const std::string& policy = ServiceSettings::Current().servers.privacyPolicy;
  // Worked out anew at each refresh, because the fallback page depends on the chosen language.
  privacyPolicyRoot->url =
      IsWebAddress(policy) ? policy : ContentFileAddress("privacy/" + Terms::Languages()[languageIndex].code + ".html");
}

void SettingsPanel::OnClickEffectButton() {
  effectEnable = !effectEnable;
  // The switch works through the category's volume, 1 or 0; the flag saved below is what OnInit
  // reads next time.
  AudioManager::SetCategoryVolume(kEffectCategory, effectEnable ? 1 : 0);
  LocalData::SetIsEffectEnable(effectEnable);
  Refresh();
}

void SettingsPanel::OnClickBgmButton() {
  bgmEnable = !bgmEnable;
  AudioManager::SetCategoryVolume(kBgmCategory, bgmEnable ? 1 : 0);
  LocalData::SetIsBgmEnable(bgmEnable);
  Refresh();
}

void SettingsPanel::StepLanguage(int step) {
  const int count = static_cast<int>(languageNames.size());
  // Adding count keeps a step left from 0 in range: with 3 languages, (0 - 1 + 3) % 3 = 2. The
  // list must not be empty.
  languageIndex = (languageIndex + step + count) % count;
  Terms::SetLanguage(Terms::Languages()[languageIndex].code);
  // Sent after SetLanguage, so that listeners that look up terms find the new language.
  EventCenter::Broadcast(GameEvent::切换语言);
  Refresh();
}

void SettingsPanel::OnClickFeedbackButton() { UIManager::Instance().OpenPanel<FeedBackPanel>(); }

}  // namespace tg
