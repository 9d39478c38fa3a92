/*
 * Starts the real game from a prepared save and can play one level from the home page to victory
 * and back. The constructor sets up sound and save before it starts the player, then waits for the
 * home page's hero. PlayLevel leaves the stepping to its callback, so the caller decides which
 * frames are drawn or timed.
 */
#include "mid_game.h"

#include <cstdlib>

#include "battle/director/game_manager.h"
#include "battle/panels/win_panel.h"
#include "battle/units/hero.h"
#include "core/panels/ui_manager.h"
#include "data/global_excel_data.h"
#include "data/local_data.h"
#include "data/store/keys.h"
#include "engine/prefs/prefs.h"
#include "home/page/home_panel.h"
#include "home/tutorial/guide_controller.h"
#include "platform/audio/sdl_audio_device.h"
#include "playtest/sight.h"
#include "services/sdk_local_data.h"

namespace tg {
namespace {

constexpr int kSecond = 60, kLongestLevel = 600 * kSecond;

// Whatever its own level, it takes a few hits to a monster and cannot fall.
void FitHeroTo(int level) {
  Hero& hero = *GameManager::Instance().player;
  // With a base health of 100, a hit does 50 and the hero has 100 million.
  const BigInt monsterHealth = *BigInt::Parse(GlobalExcelData::GetLevelConfig(level)->HpBase);
  hero.damage = monsterHealth / 2;
  hero.health = hero.maxHp = monsterHealth * 1'000'000;
}

}  // namespace

void WriteMidGameSave() {
  Prefs::SetInt(keys::kGameLevel, 10);
  Prefs::SetInt(keys::kMergeLevel, 12);
  Prefs::SetString(keys::kSlotItemLevels, "12,11,10,9,8,7,6,5,4,3,2,1");
  Prefs::SetString(keys::kLastSignDate, "2025-3-9");
  Prefs::SetString(keys::kLastOnLineTime, "9999999999");
  SDKLocalData::SetIsPraised(true);
  for (int step = 0; step <= static_cast<int>(GuideType::解锁击退波); ++step) {
    GuideController::SetGuideState(static_cast<GuideType>(step), 1);
  }
}

MidGame::MidGame() {
  // Must come before the device is opened: SDL's dummy driver lets the sound code run on a machine
  // without a sound card.
  setenv("SDL_AUDIODRIVER", "dummy", true);
  Provide<AudioDevice>(OpenAudioDevice());
  WriteMidGameSave();
  player.Start();
  if (!player.WaitUntil([] { return GameManager::Instance().player != nullptr; }, 30)) {
    throw PlaytestFailure("the home page did not open");
  }
}

void MidGame::PlayLevel(int level, int unitLevel, const std::function<void()>& frame) {
  GameManager& director = GameManager::Instance();
  UIManager& panels = UIManager::Instance();
  const auto wait = [&](int frames) {
    while (frames-- > 0) frame();
  };

  // Both levels are stored before the return to the home page and the change of hero, which come
  // before the wait.
  LocalData::SetGameLevel(level);
  LocalData::SetMergeLevel(unitLevel);
  director.GoToHome();
  director.ChangeHomePlayer();
  wait(2 * kSecond);

  panels.GetShowingPanel<HomePanel>()->StartGame();
  FitHeroTo(level);
  // Gives up after 36,000 frames, ten minutes of play at 60 frames a second, so that a level that
  // cannot be won ends in an error instead of a hang.
  for (int frames = 0; !panels.IsPanelShowing<WinPanel>(); ++frames) {
    if (frames > kLongestLevel)
      throw PlaytestFailure(fmt::format("level {} was not won; on the screen:\n{}", level, DescribeScreen()));
    director.shootButtonTouchDown = true;
    frame();
  }
  wait(2 * kSecond);
  panels.ClosePanel<WinPanel>();
}

}  // namespace tg
