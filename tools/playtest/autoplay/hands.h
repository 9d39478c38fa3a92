#pragma once

#include <string_view>

#include "playtest/player.h"

namespace tg {

// Input at the pace of a person: every gesture is followed by a moment's pause. Unlike a script, the hands take a
// control that is missing or covered in their stride, and answer false.
class Hands {
 public:
  explicit Hands(Player& driven) : player(driven) {}

  bool Tap(std::string_view path);
  bool Tap(const Object& control);
  // Scrolls the list that holds the control until that is in view.
  bool ScrollAndTap(const Object& control);
  bool Drag(const Object& from, const Object& to);
  // Holding lasts until LetGo or the next gesture, as there is only one finger.
  void Hold(std::string_view path);
  void LetGo();

  void Pause(double seconds = 0.4) { player.Wait(seconds); }
  double Now() const { return player.SecondsPlayed(); }

 private:
  Player& player;
  bool holding = false;
};

bool Sees(std::string_view path);

}  // namespace tg
