/*
 * Sets up a running level's screen, slides its controls in and passes the wave count on to the
 * progress bar. OnInit puts the back button aside, transparent and dead to taps, and OnShow brings
 * it in, so the two depend on each other's offsets. The level title is written on show and again
 * when the language changes. The back button does not leave the level itself but opens a panel
 * that asks first.
 */
#include "battle/panels/game_panel.h"

#include "battle/controls/prop.h"
#include "battle/controls/shoot_button.h"
#include "battle/director/game_manager.h"
#include "battle/home_link.h"
#include "battle/level_title.h"
#include "battle/panels/back_home_panel.h"
#include "battle/stage/game_banner.h"
#include "battle/stage/level_progress_bar.h"
#include "core/events/event_center.h"
#include "core/panels/button_base.h"
#include "core/panels/ui_manager.h"
#include "core/sound/audio_manager.h"
#include "data/game_constant.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "services/analytics/analytics_controller.h"
#include "services/native/top_notch.h"

namespace tg {
namespace {

constexpr float kBackButtonSlide = 200;
// Levels 1 and 2 have no back button; it appears from level 3 on.
constexpr int kLastLevelWithoutExit = 2;

}  // namespace

void GamePanel::Bind(Binder& bind) {
  PanelBase::Bind(bind);
  bind.Field("progressBar", progressBar);
  bind.Field("backButton", backButton);
  bind.Field("moveRoot", moveRoot);
  bind.Field("skillRoot", skillRoot);
  bind.Field("shootButton", shootButton);
  bind.Field("bannerRoot", bannerRoot);
  bind.Field("levelText", levelText);
  bind.Handler("OnClickBackButton", &GamePanel::OnClickBackButton);
}

void GamePanel::OnInit() {
  home_link::HideBottomBar();
  AudioManager::PlayMusic(AudioName::关卡内Bgm);

  Object& back = backButton->Self();
  MoveBelowNotch(levelText->Self());
  MoveBelowNotch(back);
  // Starts the button 200 to the right of its resting place, and OnShow takes the same 200 off
  // again: an x of -60 waits at 140 and slides back to -60. The notch shift comes first, so the
  // resting place already includes it.
  back.SetAnchoredPosition(back.AnchoredPosition() + Vec2(kBackButtonSlide, 0));
  back.SetActive(GameManager::Instance().level > kLastLevelWithoutExit);
  back.Require<CanvasGroup>().SetAlpha(0);
  backButton->interactable = false;

  // OnClose removes this listener again, and both calls have to name the same event and method.
  EventCenter::AddListener(GameEvent::切换语言, *this, &GamePanel::RefreshPanelText);
}

void GamePanel::OnShow(const PanelArgs&) {
  RefreshPanelText();
  constexpr float kTime = GameConstant::PanelTranslateTime;
  Object& back = backButton->Self();
  tween::MoveX(back, back.LocalPosition().x - kBackButtonSlide, kTime);
  // Taps count only once the button has fully faded in.
  tween::FadeTo(back.Require<CanvasGroup>(), 1, kTime).Then([this] { backButton->interactable = true; });
  // The controls start one width of their own to the right and slide to 0.
  moveRoot->SetLocalX(moveRoot->Size().x);
  tween::MoveX(*moveRoot, 0, kTime);
}

void GamePanel::OnClose() {
  EventCenter::RemoveListener(GameEvent::切换语言, *this, &GamePanel::RefreshPanelText);
  shootButton->SetEnable(false);
  PanelBase::OnClose();
}

void GamePanel::InitWave(int totalWave, bool haveBoss) { progressBar->Init(totalWave, haveBoss); }

void GamePanel::SetCurrentWave(int wave) { progressBar->SetCurrentWave(wave); }

void GamePanel::RefreshPanelText() { levelText->SetText(LevelTitle(GameManager::Instance().level)); }

Prop& GamePanel::PropButton(PropType type) const {
  // The child's name is built from the enum's number, so value 1 finds "Prop1". Renumbering
  // PropType or renaming these children breaks the lookup.
  return skillRoot->Child(fmt::format("Prop{}", static_cast<int>(type))).Require<Prop>();
}

void GamePanel::OnClickBackButton() {
  const GameManager& director = GameManager::Instance();
  // A tap outside the battle state neither reports an exit nor opens the panel.
  if (director.state != GameState::战斗) return;
  AnalyticsController::UploadLevelClickExitEvent(director.level, director.currentWave, director.mergeLevel);
  UIManager::Instance().OpenPanel<BackHomePanel>();
}

}  // namespace tg
