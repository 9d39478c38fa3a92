/*
 * Lets Antics play in spells of random length, with a walk home after each, and reports the
 * screens seen. The player's simulated clock measures the time, and one random stream feeds both
 * the moves and the walks. An exception from either is thrown again with the time and the last
 * moves added.
 */
#include "playtest/monkey/monkey.h"

#include <fmt/format.h>

#include "playtest/monkey/antics.h"
#include "playtest/monkey/watchdog.h"
#include "playtest/monkey/way_home.h"

namespace tg {
namespace {

// Between two walks home: often enough to find a dead end before a restart clears it, seldom enough to finish levels.
constexpr float kShortestSpell = 10, kLongestSpell = 240;

}  // namespace

std::string PlayMonkey(Player& player, double seconds) {
  player.Start();
  const double start = player.SecondsPlayed(), end = start + seconds;
  // Inverting the seed sets this stream apart from one seeded with the plain value; adding the
  // start gives a later monkey in the same run other moves.
  RandomStream random(~Run::Current().Setup().seed + static_cast<std::uint64_t>(start));
  Watchdog watchdog(player);
  Antics antics(player, watchdog, random);
  try {
    while (player.SecondsPlayed() < end) {
      const double spellEnd = std::min(end, player.SecondsPlayed() + random.Range(kShortestSpell, kLongestSpell));
      while (player.SecondsPlayed() < spellEnd) antics.PlayOne();
      antics.CalmDown();
      WalkHome(player, watchdog, random);
    }
  } catch (const std::exception& error) {
    throw PlaytestFailure(fmt::format("after {:.2f} seconds: {}\nIts last moves:\n{}", player.SecondsPlayed() - start,
                                      error.what(), fmt::join(antics.LastMoves(), "\n")));
  }
  return fmt::format("{:.0f} seconds of monkey, through {}", player.SecondsPlayed() - start,
                     fmt::join(watchdog.ScreensSeen(), " "));
}

}  // namespace tg
