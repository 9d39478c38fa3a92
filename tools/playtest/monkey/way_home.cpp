#include "playtest/monkey/way_home.h"

#include "battle/director/game_manager.h"
#include "engine/run/time.h"
#include "playtest/sight.h"

namespace tg {
namespace {

// The first two levels have no exit and must be sat out.
constexpr double kPatience = 600;

// In the order in which they are tried. A control that only leads further in is not among them.
constexpr std::string_view kWaysOut[] = {
    "AdCard/ContinueButton",
    "BackHomePanel/HomeButton",
    "ReceiveButton",
    "WinPanel/SkipButtonRoot",
    "FailPanel/SkipButton",
    "CloseButton",
    "Btn_Close",
    "BackButton",
    "BottomNavigationBar/FightButton",
};

bool Showing(std::string_view path) { return !FindVisible(path).empty(); }

bool AtHome() {
  return GameManager::Instance().state == GameState::主界面 && Time::Scale() == 1 && !Showing("GamePanel") &&
         FindReachable("HomePanel/StartButton");
}

bool FollowGuide(Player& player, Watchdog& watchdog) {
  const auto pointedAt = [](std::string_view guide, std::string_view control) {
    return Showing(guide) ? FindReachable(control) : nullptr;
  };
  if (const Object* shoot = pointedAt("ShootButtonGuider", "GamePanel/ShootButton")) {
    player.Hold(*shoot);
    watchdog.Wait(0.2);
    player.Release();
  } else if (const Object* bomb = pointedAt("BombPropGuider", "GamePanel/Prop1")) {
    player.Tap(*bomb);
  } else if (const Object* buy = pointedAt("BuyButtonGuider", "MergeRoot/BuyButton")) {
    player.Tap(*buy);
  } else if (const Object* unit = pointedAt("MergeGuider", "MergeSlotRoot/Slot0")) {
    player.Drag(*unit, *FindVisible("MergeSlotRoot/Slot1").at(0));
  } else {
    return false;
  }
  return true;
}

bool TakeWayOut(Player& player) {
  for (const std::string_view path : kWaysOut) {
    if (const Object* control = FindReachable(path)) return player.Tap(*control), true;
  }
  return false;
}

}  // namespace

void WalkHome(Player& player, Watchdog& watchdog, RandomStream& random) {
  for (const double deadline = player.SecondsPlayed() + kPatience; !AtHome(); watchdog.Wait(0.5)) {
    if (player.SecondsPlayed() > deadline) throw PlaytestFailure("the home page cannot be reached");
    watchdog.Inspect();
    // Now and then it tries whatever there is, so that it needs no telling of each screen's way out.
    if (random.Below(8) > 0 && (FollowGuide(player, watchdog) || TakeWayOut(player))) continue;
    const std::vector<Object*> controls = ReachableControls();
    if (!controls.empty()) player.Tap(*controls[random.Below(static_cast<int>(controls.size()))]);
  }
}

}  // namespace tg
