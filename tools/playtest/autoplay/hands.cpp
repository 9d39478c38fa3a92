/*
 * Turns the wishes of the autoplayer into gestures, each checked for a reachable point first and
 * followed by a pause. One flag remembers whether the finger is down on a held button.
 */
#include "playtest/autoplay/hands.h"

#include <algorithm>
#include <utility>

#include "engine/run/run.h"
#include "playtest/sight.h"

namespace tg {

bool Sees(std::string_view path) { return !FindVisible(path).empty(); }

bool Hands::Tap(std::string_view path) {
  // The held button is released even if the new control turns out to be missing.
  LetGo();
  const Object* control = FindReachable(path);
  return control && Tap(*control);
}

bool Hands::Tap(const Object& control) {
  if (!ReachPoint(control)) return false;
  player.Tap(control);
  Pause();
  return true;
}

bool Hands::ScrollAndTap(const Object& control) {
  constexpr int kMostSwipes = 200;
  const Vec2 middle = ScreenSize() / 2.0f;
  for (int swipes = 0; swipes < kMostSwipes && !ReachPoint(control); ++swipes) {
    // One swipe covers at most a quarter of the screen's height. With a height of 1920 and a
    // control at 1500, the way is -540, cut to -480.
    const float way = std::clamp(middle.y - ScreenCenter(control).y, -middle.y / 2, middle.y / 2);
    player.Press(middle);
    player.MoveTo(middle + Vec2(0, way), 12);
    Pause();  // A finger that has come to rest gives the list no spin.
    player.Release();
  }
  return Tap(control);
}

bool Hands::Drag(const Object& from, const Object& to) {
  if (!ReachPoint(from)) return false;
  player.Drag(from, to);
  Pause(0.6);
  return true;
}

void Hands::Hold(std::string_view path) {
  LetGo();
  const Object* control = FindReachable(path);
  holding = control != nullptr;
  if (holding) player.Hold(*control);
}

void Hands::LetGo() {
  // Clears the flag as it reads it, so a repeated call sends no second release.
  if (std::exchange(holding, false)) player.Release();
}

}  // namespace tg
