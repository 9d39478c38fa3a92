#pragma once

#include <deque>
#include <map>

#include "engine/run/random.h"
#include "playtest/monkey/watchdog.h"

namespace tg {

// All that a monkey does to the game, with its finger and with the device. It leans toward the controls that it has
// pressed least, and merges and fights often enough to get on in the game.
class Antics {
 public:
  Antics(Player& player, Watchdog& watchdog, RandomStream& random)
      : player(player), watchdog(watchdog), random(random) {}

  void PlayOne();
  // Lifts the finger, and gives back the focus, the network and the ads.
  void CalmDown();
  const std::deque<std::string>& LastMoves() const { return lastMoves; }

 private:
  void Tap();
  void TapInOneFrame();
  void Mash();
  void Hold();
  void Drag();
  void Merge();
  void Fight();
  void TurnWheel();
  void Type();
  void Idle();
  void LoseFocus();
  void RefuseAds();
  void LoseNetwork();
  void JumpClock();
  void Restart();

  // The middle of a control, or now and then any point.
  Vec2 Aim(std::string_view move);
  Vec2 AnyPoint();
  void LetGo();
  bool OneIn(int count) { return random.Below(count) == 0; }
  template <class Range>
  const auto& AnyOf(const Range& range) {
    return range[random.Below(static_cast<int>(std::size(range)))];
  }
  void Note(const std::string& move);

  Player& player;
  Watchdog& watchdog;
  RandomStream& random;
  std::map<std::string, int> presses;  // By path.
  std::deque<std::string> lastMoves;
};

}  // namespace tg
