#pragma once

#include <gtest/gtest.h>

#include "playtest/player.h"
#include "program/real_game.h"

namespace tg {

// The real program in a real window, on a display of its own, with a real mouse. The test cannot see into the window,
// so it first rehearses without one to learn where the controls are.
class WindowTest : public testing::Test {
 protected:
  WindowTest();
  ~WindowTest() override;

  // Notes where that control is now, in the rehearsal.
  void Learn(const std::string& path);

  void Click(const std::string& path);
  void Press(const std::string& path);
  void Release();
  void Drag(const std::string& from, const std::string& to);
  // Nobody can tell from outside when a control is ready, so this acts again every second until it has had its effect.
  void Insist(const std::string& what, const Callback& act, const std::function<bool()>& done);

  Process display;
  RealGame game;

 private:
  void Xdotool(const std::string& commands);
  std::string MoveTo(Vec2 place) const;

  std::map<std::string, Vec2> places;  // In the window.
};

}  // namespace tg
