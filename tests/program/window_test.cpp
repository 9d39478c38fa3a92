/*
 * Runs the game on a private X display and steers it with xdotool. The constructor points the
 * game's environment at the display. Learn() turns positions from the rehearsal into window
 * pixels, which the mouse methods look up, so a path that was not learned makes them throw.
 */
#include "program/window_test.h"

#include <fmt/core.h>

#include <chrono>
#include <iterator>
#include <regex>
#include <sstream>

#include "playtest/sight.h"

namespace tg {

// Xvfb picks a free display and prints its number. By default it would shut out new clients whenever the last has left.
WindowTest::WindowTest()
    : display({"Xvfb", "-displayfd", "1", "-screen", "0", "640x600x24", "-nolisten", "tcp", "-noreset"}) {
  std::smatch number;
  Await("a display", [&] {
    if (!display.Running()) throw std::runtime_error("Xvfb ended: " + display.Output());
    // The newline proves that the whole number has arrived. The match points into the output
    // string, so it must be used before more is read.
    return std::regex_search(display.Output(), number, std::regex("(^|\n)([0-9]+)\n"));
  });
  game.environment["DISPLAY"] = ":" + number.str(2);
  game.environment["SDL_VIDEODRIVER"] = "";
}

WindowTest::~WindowTest() {
  game.process.reset();
  display.Quit();
}

void WindowTest::Learn(const std::string& path) {
  const Vec2 center = ScreenCenter(*FindVisible(path).at(0));
  // Flips y, as the window counts from the top: a center a quarter across and a quarter up lands
  // at 67.5, 360.
  places[path] = Vec2(center.x, ScreenSize().y - center.y) / ScreenSize() * Vec2(RealGame::kWidth, RealGame::kHeight);
}

void WindowTest::Click(const std::string& path) { Xdotool(MoveTo(places.at(path)) + "click --delay 0 1"); }

void WindowTest::Press(const std::string& path) { Xdotool("mouseup 1 " + MoveTo(places.at(path)) + "mousedown 1"); }

void WindowTest::Release() { Xdotool("mouseup 1"); }

void WindowTest::Drag(const std::string& from, const std::string& to) {
  const Vec2 start = places.at(from), end = places.at(to);
  Xdotool(MoveTo(start) + "mousedown 1 " + MoveTo(Lerp(start, end, 0.5f)) + "sleep 0.05 " + MoveTo(end) + "mouseup 1");
}

void WindowTest::Insist(const std::string& what, const Callback& act, const std::function<bool()>& done) {
  // Starts at the clock's epoch, so the first try comes at once.
  std::chrono::steady_clock::time_point due;
  game.Await(what, [&] {
    if (done()) return true;
    if (std::chrono::steady_clock::now() < due) return false;
    act();
    due = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    return false;
  });
}

void WindowTest::Xdotool(const std::string& commands) {
  // Split at white space without a shell, so no argument may contain a space.
  std::istringstream words("xdotool search --onlyvisible --name ^Tinguard$ " + commands);
  Process xdotool({std::istream_iterator<std::string>(words), {}}, game.environment);
  if (xdotool.AwaitExit() != 0) throw std::runtime_error("xdotool " + commands + ": " + xdotool.Output());
}

std::string WindowTest::MoveTo(Vec2 place) const {
  return fmt::format("mousemove --window %1 {:.0f} {:.0f} ", place.x, place.y);
}

}  // namespace tg
