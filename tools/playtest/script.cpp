/*
 * Reads a script line by line and carries out each line as a command on the Player. PlayLine looks
 * up the first word in kCommands and passes the rest as a Line, from which the command takes its
 * words from left to right. Commands that touch a control wait for it through Control, while those
 * that only look at one demand it at once through Visible. A failure is thrown again with its line
 * number, the line itself and the screen, but a ContentError keeps to a single line.
 */
#include "playtest/script.h"

#include <fmt/core.h>

#include <climits>
#include <cmath>
#include <map>
#include <sstream>
#include <utility>

#include "engine/base/content_error.h"
#include "engine/base/parsing.h"
#include "engine/prefs/prefs.h"
#include "engine/run/log.h"
#include "playtest/autoplay/autoplay.h"
#include "playtest/monkey/monkey.h"
#include "playtest/sight.h"

namespace tg {
namespace {

constexpr double kDefaultPatience = 30, kLongestWait = 1e7, kLongestAbsence = 1e10;
// How long input waits for a control that is still sliding or popping in.
constexpr double kSecondsToSettle = 3;
// At 60 frames a second, a control that moves 240 pixels a second or faster counts as still
// sliding.
constexpr float kStillPixels = 4;  // In one frame.

// The words of one line, taken from the left.
class Line {
 public:
  // Cuts blanks at both ends, and the carriage return of a Windows line. For a line of blanks
  // alone the search gives npos, which plus 1 is 0 and leaves nothing. The Line only views the
  // text, which must outlive it.
  explicit Line(std::string_view text) : rest(text.substr(0, text.find_last_not_of(" \t\r") + 1)) { Skip(0); }

  bool Empty() const { return rest.empty(); }
  // The length is tested so that a single quote mark does not serve as both the opening and the
  // closing one.
  bool Quoted() const { return rest.size() >= 2 && rest.starts_with('"') && rest.ends_with('"'); }
  std::string Word() {
    if (Empty()) throw PlaytestFailure("the line is too short");
    const std::string word(rest.substr(0, rest.find_first_of(" \t")));
    Skip(word.size());
    return word;
  }
  // All that is left, without the quotes around it. Between those, a quote may stand with or without a backslash.
  std::string Text() {
    std::string text(Quoted() ? rest.substr(1, rest.size() - 2) : rest);
    // Drops the backslash before a quote and steps past that quote: "say \"hi\"" becomes say "hi".
    // Quoted still looks at rest, so rest may be emptied only after this loop.
    for (std::size_t at = 0; Quoted() && (at = text.find("\\\"", at)) != text.npos; ++at) text.erase(at, 1);
    rest = {};
    return text;
  }
  double Number(std::optional<double> fallback = {}) {
    // The fallback stands in only for a missing word. A word that is no number fails even where
    // there is a fallback.
    const std::optional<double> number = Empty() ? fallback : ParseBareNumber<double>(Word());
    if (!number || !std::isfinite(*number)) throw PlaytestFailure("expected a number");
    return *number;
  }
  // Both bounds are allowed values, and a fallback is held to them too.
  double Within(double least, double most, std::optional<double> fallback = {}) {
    const double number = Number(fallback);
    if (number < least || number > most) {
      throw PlaytestFailure(fmt::format("expected a number from {} to {}", least, most));
    }
    return number;
  }
  double Seconds(std::optional<double> fallback = {}) { return Within(0, kLongestWait, fallback); }

 private:
  // When only blanks are left the search gives npos, which the minimum turns into the whole
  // length.
  void Skip(std::size_t count) { rest.remove_prefix(std::min(rest.find_first_not_of(" \t", count), rest.size())); }

  std::string_view rest;
};

// Starts the game if that has not happened, and takes the first match when several fit the path.
// Being visible does not mean that input can reach it.
Object& Visible(Player& player, const std::string& path) {
  player.Start();
  const std::vector<Object*> found = FindVisible(path);
  if (found.empty()) throw PlaytestFailure(path + " is not on the screen");
  return *found.front();
}

// Waits until the control is within reach and nearly still, or it would slip away between the press and the release.
// One that stays covered is handed back all the same, for the player to say what covers it.
Object& Control(Player& player, const std::string& path) {
  std::optional<Vec2> before;
  const auto settled = [&] {
    const Object* control = FindReachable(path);
    // Compares this frame's point with the last one's. The first look has nothing to compare with,
    // so even a still control takes one frame, and a control that drops out of reach begins again.
    const std::optional<Vec2> last = std::exchange(before, control ? ReachPoint(*control) : std::nullopt);
    return last && before && Distance(*last, *before) < kStillPixels;
  };
  // The result is not needed: a control that still moves after these seconds is used as it is.
  player.WaitUntil(settled, kSecondsToSettle);
  Object* control = FindReachable(path);
  return control ? *control : Visible(player, path);
}

// The spelling picks the type: 12 is saved as a whole number, 12.5 as a real one and "12" in
// quotes as text. A bare word that is no number fails, so text needs its quotes.
PrefValue ValueOf(Line& line) {
  if (line.Quoted()) return line.Text();
  const std::string value = line.Word();
  const std::optional<std::int64_t> whole = ParseBareNumber<std::int64_t>(value);
  return whole ? PrefValue(*whole) : PrefValue(Line(value).Number());
}

// Does not start the game, so that values set at the top of a script are in place before it
// starts.
void Set(Player&, Line& line) {
  const std::string key = line.Word();
  Prefs::Set(key, ValueOf(line));
  Prefs::Save();  // No frame may follow that would save it.
}

void Until(Player& player, Line& line, bool visible) {
  const std::string path = line.Word();
  // One comparison serves both commands: it holds once something is found if visible is true, and
  // once nothing is found if it is false.
  if (!player.WaitUntil([&] { return FindVisible(path).empty() != visible; }, line.Seconds(kDefaultPatience))) {
    throw PlaytestFailure(path + (visible ? " did not appear" : " did not go"));
  }
}

void Drag(Player& player, Line& line) {
  // Found first, because Control may play frames while it waits. Visible plays none after that, so
  // this reference still holds when the drag begins.
  const Object& from = Control(player, line.Word());
  player.Drag(from, Visible(player, line.Word()));
}

void Expect(Player& player, Line& line) {
  const std::optional<std::string> shown = TextOf(Visible(player, line.Word()));
  // An object without text differs from every expected text, even from an empty one.
  if (shown != line.Text()) throw PlaytestFailure(shown ? "it shows \"" + *shown + "\"" : "it has no text");
}

void ExpectSaved(Player& player, Line& line) {
  player.Start();
  const PrefValue* saved = Prefs::Find(line.Word());
  const std::string expected = line.Text();
  if (!saved) throw PlaytestFailure("nothing is saved under that key");
  // Real numbers are saved in single precision.
  const double* real = std::get_if<double>(saved);
  // Both sides are narrowed to float: a saved 0.1 read back as 0.10000000149 still equals an
  // expected 0.1. An expected text that is no number matches no real value.
  if (real ? static_cast<float>(*real) != ParseBareNumber<float>(expected) : ToText(*saved) != expected) {
    throw PlaytestFailure("the saved value is " + OneLine(ToText(*saved)));
  }
}

void Show(Player& player, Line&) {
  player.Start();
  fmt::print("{}", DescribeScreen());
}

void Restart(Player& player, Line& line) {
  // A negative absence sets the clock back for the next run.
  const double secondsAway = line.Within(-kLongestAbsence, kLongestAbsence, 0);
  // Plays the first frame if it is still due, so that of two restarts in a row the second does not
  // discard what the start wrote.
  player.FinishStarting();
  player.Restart(secondsAway);
}

void PlayOn(Player& player, Line& line) {
  // The upper bound keeps the conversion to int defined. A fraction is dropped, so 3.7 means level
  // 3.
  const int level = static_cast<int>(line.Within(0, INT_MAX));
  const std::string manner = line.Text();
  if (!manner.empty() && manner != "no-videos") throw PlaytestFailure("expected no-videos or nothing");
  Autoplay(player, level, manner.empty());
}

// A function here must take all the words that belong to it, since PlayLine refuses a line with
// words left over.
const std::map<std::string, void (*)(Player&, Line&)> kCommands = {
    {"set", Set},
    {"wait", [](Player& player, Line& line) { player.Wait(line.Seconds()); }},
    {"until", [](Player& player, Line& line) { Until(player, line, true); }},
    {"until-gone", [](Player& player, Line& line) { Until(player, line, false); }},
    {"tap", [](Player& player, Line& line) { player.Tap(Control(player, line.Word())); }},
    {"hold", [](Player& player, Line& line) { player.Hold(Control(player, line.Word())); }},
    {"release", [](Player& player, Line&) { player.Release(); }},
    {"drag", Drag},
    {"type", [](Player& player, Line& line) { player.Type(line.Text()); }},
    {"expect", Expect},
    {"expect-saved", ExpectSaved},
    {"allow-error", [](Player& player, Line& line) { player.AllowError(line.Text()); }},
    {"show", Show},
    {"shot", [](Player& player, Line& line) { player.Screenshot(line.Text()); }},
    {"autoplay", PlayOn},
    {"restart", Restart},
    {"monkey", [](Player& player, Line& line) { fmt::print("{}\n", PlayMonkey(player, line.Seconds())); }},
};

void PlayLine(Player& player, Line line) {
  if (line.Empty()) return;
  const std::string name = line.Word();
  // Only the first word can begin a comment; a # further on belongs to the arguments.
  if (name.starts_with('#')) return;
  const auto command = kCommands.find(name);
  if (command == kCommands.end()) throw PlaytestFailure("there is no such command");
  command->second(player, line);
  // How many words a command takes shows only once it has run, so this check comes last.
  if (!line.Empty()) throw PlaytestFailure("the line is too long");
}

}  // namespace

void PlayScript(Player& player, std::istream& script) {
  int number = 1;
  // Blank lines and comments are counted too, so the number matches what an editor shows.
  for (std::string text; std::getline(script, text); ++number) {
    try {
      PlayLine(player, Line(text));
    } catch (const ContentError& error) {
      throw ContentError(OneLine(error.what()));  // It ends the game, which says so in one line.
    } catch (const std::exception& error) {
      // The screen can be described only while a run exists, and a command may fail when there is
      // none; that part then stays empty.
      throw PlaytestFailure(fmt::format("line {}: {}: {}\nOn the screen:\n{}", number, text, error.what(),
                                        Run::Exists() ? DescribeScreen() : ""));
    }
  }
}

void PlayScript(Player& player, const std::string& script) {
  std::istringstream stream(script);
  PlayScript(player, stream);
}

}  // namespace tg
