#include "playtest/autoplay/autoplay.h"

#include <fmt/core.h>

#include <cstdio>

#include "battle/director/game_manager.h"
#include "data/game_constant.h"
#include "data/local_data.h"
#include "playtest/autoplay/board.h"
#include "playtest/autoplay/claims.h"
#include "playtest/autoplay/fight.h"
#include "playtest/autoplay/popups.h"
#include "playtest/autoplay/talents.h"

namespace tg {
namespace {

constexpr double kIdleSeconds = 3, kSecondsBetweenErrands = 60;
constexpr double kSecondsToRetry = 30 * 60, kSecondsToGiveUp = 2 * 3600;
constexpr float kFitToFight = 0.5f;   // A share of the full health.
constexpr int kLastAdvisedLevel = 5;  // Up to here the game recommends a robot of the level's number.

class Campaigner {
 public:
  Campaigner(Player& player, bool watchesVideos) : hands(player), patience(watchesVideos), lastWin(hands.Now()) {}

  // Does the most pressing thing on the home page, which may be a whole level.
  void Act() {
    if (hands.Now() - lastWin > kSecondsToGiveUp) {
      throw PlaytestFailure(fmt::format("stuck before level {} after {} tries", LocalData::GameLevel(), tries));
    }
    ClearPopups(hands);
    // A script may have left the game in a level or on another page.
    if (GameManager::Instance().state != GameState::主界面) return PlayLevel();
    if (!Sees("HomePanel")) {
      hands.Tap("BottomNavigationBar/FightButton");
      return hands.Pause();
    }
    if (Sees("FirstStartGuider") || Sees("SecondStartGuider")) return TryLevel();
    if (Sees("BuyButtonGuider") && hands.Tap("HomePanel/BuyButton")) return;
    TakeTalents(hands);
    if (TendBoard(hands, SavesForTalent())) return;
    if (hands.Now() >= nextErrands) return RunErrands();
    const bool ready = FeelsReady() && (LocalData::PlayerHealthRatio() >= kFitToFight || Heal());
    ready ? TryLevel() : hands.Pause(kIdleSeconds);
  }

 private:
  void RunErrands() {
    ClaimWhatIsFree(hands);
    WatchVideos(hands, patience);
    GoShopping(hands);
    nextErrands = hands.Now() + kSecondsBetweenErrands;
  }

  // Wounds carry over from level to level, until a medical bag or a new robot mends them.
  bool Heal() {
    if (LocalData::GetPropCount(PropType::医疗包) == 0 || !hands.Tap("TipBubble/HealTip")) return false;
    hands.Pause(GameConstant::HealCount * GameConstant::SingleHealTime);
    return true;
  }

  // After a loss the player waits for a better robot, though not for ever.
  bool FeelsReady() const {
    const int level = LocalData::GameLevel(), unit = LocalData::MergeLevel();
    if (level <= kLastAdvisedLevel && unit < level) return false;
    return unit > doubtedUnit || hands.Now() - lastFight > kSecondsToRetry;
  }

  void TryLevel() {
    hands.Pause();
    TapThrough(hands, "HomePanel/StartButton");
    if (GameManager::Instance().state == GameState::战斗) PlayLevel();
  }

  void PlayLevel() {
    const int level = GameManager::Instance().level, unit = LocalData::MergeLevel();
    const Outcome outcome = Fight(hands, patience);
    ++tries;
    lastFight = hands.Now();
    if (!outcome.won && unit < GameConstant::MaxMergeLevel()) doubtedUnit = unit;
    hands.Pause(1);
    if (!outcome.won) return;

    const int played = static_cast<int>(hands.Now());
    fmt::print(
        "level {:2}  played {:2}:{:02}:{:02}  unit {:2}  tries {}  length {:3.0f} s  lowest health {:3.0f} %  videos "
        "{}\n",
        level, played / 3600, played / 60 % 60, played % 60, unit, tries, outcome.seconds, outcome.lowestHealth * 100,
        patience.Spent());
    std::fflush(stdout);
    tries = 0;
    lastWin = hands.Now();
  }

  Hands hands;
  Patience patience;
  double lastWin, lastFight = 0, nextErrands = 0;
  int tries = 0, doubtedUnit = 0;
};

}  // namespace

void Autoplay(Player& player, int lastLevel, bool watchesVideos) {
  if (!player.WaitUntil([] { return !Sees("LoadingPanel"); }, 30)) throw PlaytestFailure("the game does not load");
  if (lastLevel < 1 || lastLevel > GameConstant::MaxGameLevel()) throw PlaytestFailure("there is no such level");
  player.Release();
  player.Wait(1);
  Campaigner campaigner(player, watchesVideos);
  while (LocalData::GameLevel() <= lastLevel && !LocalData::GetLevelCompleted(lastLevel)) campaigner.Act();
}

}  // namespace tg
