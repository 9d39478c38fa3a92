#pragma once

#include <functional>

#include "platform/graphics/offscreen.h"
#include "playtest/player.h"

namespace tg {

// Writes the save of a player who is well past the tutorial, has a full board, and is owed no popup.
void WriteMidGameSave();

// The real game on the home page of that save, with sound, and with a picture of the default window's size.
class MidGame {
 public:
  MidGame();

  void Step() { player.Step(); }
  // Returns the number of draw calls.
  int Draw() { return offscreen.Draw(); }
  void StepAndDraw() {
    Step();
    Draw();
  }

  // From the home page through that level and back, with a hero that cannot fall and holds the fire button. `frame`
  // must step the game once.
  void PlayLevel(int level, int unitLevel, const std::function<void()>& frame);

 private:
  Offscreen offscreen{{540, 960}};
  Player player;
};

}  // namespace tg
