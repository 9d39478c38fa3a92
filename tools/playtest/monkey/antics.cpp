/*
 * Makes random moves with the finger, the keyboard and the device. PlayOne draws a weighted move,
 * runs it, lets a short time pass under the watchdog's eyes and then has the game inspected. Most
 * touches pick their point through Aim, which keeps count of presses, and moves are noted in a
 * short rolling list for failure reports. Some moves leave a state behind, such as a finger held
 * down or a lost network, which may last through later moves until chance or CalmDown ends it.
 */
#include "playtest/monkey/antics.h"

#include <fmt/core.h>

#include "battle/director/game_manager.h"
#include "engine/bridge/device_info.h"
#include "engine/run/time.h"
#include "engine/ui/input.h"
#include "home/board/merge_manager.h"
#include "platform/stand_ins/stand_in_ads.h"
#include "playtest/sight.h"

namespace tg {
namespace {

constexpr std::size_t kMovesRemembered = 25;
constexpr double kHour = 3600, kDay = 24 * kHour;

// The cast to a reference throws std::bad_cast if the ads provided are of another class.
StandInAds& Ads() { return dynamic_cast<StandInAds&>(*Provided<MediationSdk>()); }

Object* Slot(int index) { return FindReachable(fmt::format("MergeSlotRoot/Slot{}", index)); }

// No frame passes between the two events, so the game meets the press and the release together.
// The caller must step afterwards.
void QueueTap(Vec2 point) {
  Input::QueuePointerDown(point);
  Input::QueuePointerUp(point);
}

}  // namespace

void Antics::PlayOne() {
  // The shares add up to 1000, the range of the draw, so one move is chosen each time. Whoever
  // raises one share must lower another, or moves at the end of the table lose their chance.
  static constexpr std::pair<void (Antics::*)(), int> kShares[] = {
      {&Antics::Tap, 480},       {&Antics::Mash, 20},     {&Antics::TapInOneFrame, 60}, {&Antics::Hold, 40},
      {&Antics::Drag, 90},       {&Antics::Merge, 120},   {&Antics::Fight, 60},         {&Antics::TurnWheel, 30},
      {&Antics::Type, 20},       {&Antics::Idle, 30},     {&Antics::LoseFocus, 20},     {&Antics::RefuseAds, 15},
      {&Antics::LoseNetwork, 4}, {&Antics::JumpClock, 8}, {&Antics::Restart, 3}};
  // While a field has the focus, typing comes first two times in three, in addition to the move
  // drawn below.
  if (Input::Focus() && !OneIn(3)) Type();
  int draw = random.Below(1000);
  for (const auto& [antic, share] : kShares) {
    // Subtracts shares until the draw falls below zero. A draw of 530 becomes 50 after Tap, 30
    // after Mash and -30 after TapInOneFrame, which is the move made.
    if ((draw -= share) >= 0) continue;
    (this->*antic)();
    break;
  }
  // Most faults lie in the few frames in which one screen gives way to another.
  watchdog.Wait(OneIn(2) ? random.Range(0, 0.1f) : random.Range(0.1f, 0.8f));
  watchdog.Inspect();
  // An outage ends with a chance of one in five after each move, so it usually spans several of
  // them.
  if (OneIn(5)) DeviceInfo::Current().online = true;
  if (OneIn(3)) Run::Current().SetFocused(!Run::Current().Suspended());
}

void Antics::CalmDown() {
  Note("walk home");
  player.Release();
  Run::Current().SetFocused(!Run::Current().Suspended());
  DeviceInfo::Current().online = true;
  Ads().fills = true;
  Ads().failsToShow = false;
}

void Antics::Tap() {
  player.Press(Aim("tap"));
  player.Release();
}

// A window that stalls hands over several clicks at once.
void Antics::TapInOneFrame() {
  Vec2 point = Aim("tap");
  // Two or three taps. Each later one may go to a new target before the game has reacted to the
  // first.
  for (int left = 2 + random.Below(2); left > 0; --left) {
    QueueTap(point);
    if (left > 1 && OneIn(2)) point = Aim("and in the same frame");
  }
  player.Step();
}

// A tap in every frame meets whatever a timer or a battle opens in that same frame.
void Antics::Mash() {
  for (int frames = 20 + random.Below(100); frames > 0; --frames) {
    QueueTap(Aim("mash"));
    player.Step();
  }
}

void Antics::Hold() {
  player.Press(Aim("hold"));
  watchdog.Wait(random.Range(0.1f, 3));
  LetGo();
}

void Antics::Drag() {
  player.Press(Aim("drag"));
  // Half of the drags end on a control, which Aim then counts as a press of it too.
  const Vec2 end = OneIn(2) ? Aim("to") : AnyPoint();
  player.MoveTo(end, 1 + random.Below(20));
  LetGo();
}

void Antics::Merge() {
  const std::vector<int> levels = MergeManager::Instance().SlotLevels();
  const int count = static_cast<int>(levels.size()), first = random.Below(count);
  // Walks over all ordered pairs from a random first slot. With 12 slots and first = 3, pairs 0 to
  // 11 try slot 3 with each slot, pair 12 goes on to slot 4, and the remainder wraps around to
  // slot 0. Empty slots have level 0 and are passed over.
  for (int pair = 0; pair < count * count; ++pair) {
    const int from = (first + pair / count) % count, to = pair % count;
    if (from == to || levels[from] == 0 || levels[from] != levels[to]) continue;
    const Object *unit = Slot(from), *partner = Slot(to);
    // The first matching pair decides: if one of its slots is out of reach, nothing is merged in
    // this move.
    if (!unit || !partner) return;
    Note(fmt::format("merge slot {} into {}", from, to));
    return player.Drag(*unit, *partner);
  }
}

void Antics::Fight() {
  const Object* shoot = FindReachable("GamePanel/ShootButton");
  if (!shoot) return;
  Note("fight");
  player.Hold(*shoot);
  // Now and then to the end of the level, so that the next move falls around its result.
  if (OneIn(4)) {
    // Stopped time counts as the end as well, since the battle would not go on by itself while it
    // stands.
    const auto over = [] { return GameManager::Instance().state != GameState::战斗 || Time::Scale() == 0; };
    player.WaitUntil(over, 120);
  } else {
    watchdog.Wait(random.Range(1, 20));
  }
  LetGo();
}

void Antics::TurnWheel() {
  const Vec2 point = Aim("turn the wheel over");
  Input::QueueWheel(point, random.Range(-30, 30));
}

void Antics::Type() {
  // The first two texts are plain numbers and must stay in front, because half of the draws below
  // take one of them directly. The others include a number too large for 64 bits, format marks,
  // bytes that are not valid UTF-8 and a text of 700 letters.
  const std::string texts[] = {std::to_string(random.Below(10)),
                               std::to_string(random.Below(100)),
                               "-1",
                               "99999999999999999999",
                               "A",
                               "B",
                               " ",
                               "me@example.com",
                               "发条机器人",
                               "🤖é",
                               "{0} {} %s \"\\ <color=red>",
                               "a\n\tb",
                               "\xff\xe4\xb8",
                               std::string(700, 'W')};
  const std::string& text = OneIn(2) ? texts[random.Below(2)] : AnyOf(texts);
  Note("type " + text.substr(0, 30));
  if (OneIn(2)) {
    for (int i = 0; i < 30; ++i) Input::QueueKey(EditKey::Backspace);
  }
  OneIn(6) ? Input::QueueComposition(text) : Input::QueueText(text);
  // Draws from the keys numbered 0 to Paste, so a key placed after Paste would not be tried.
  if (OneIn(3)) Input::QueueKey(static_cast<EditKey>(random.Below(static_cast<int>(EditKey::Paste) + 1)));
  player.Step();
}

void Antics::Idle() {
  const float seconds = OneIn(12) ? random.Range(30, 90) : random.Range(1, 6);
  Note(fmt::format("wait {:.1f}", seconds));
  watchdog.Wait(seconds);
}

void Antics::LoseFocus() {
  Note("lose the focus");
  Run::Current().SetFocused(false);
}

void Antics::RefuseAds() {
  Ads().fills = !OneIn(5);
  Ads().failsToShow = OneIn(5);
  Note(fmt::format("ads fill: {}, fail to show: {}", Ads().fills, Ads().failsToShow));
}

void Antics::LoseNetwork() {
  Note("lose the network");
  DeviceInfo::Current().online = false;
}

void Antics::JumpClock() {
  // An entry that stands twice is twice as likely: a day forward comes up in two of ten jumps.
  constexpr double kJumps[] = {90, -90, kHour, -kHour, kDay, kDay, -kDay, -kDay, 40 * kDay, -40 * kDay};
  const double seconds = AnyOf(kJumps);
  Note(fmt::format("set the clock by {}", seconds));
  Time::ShiftCalendar(seconds);
}

void Antics::Restart() {
  constexpr double kAbsences[] = {0, 0, 30, kHour, kDay, kDay, -kDay, -kDay};
  const double seconds = AnyOf(kAbsences);
  Note(fmt::format("restart {}", seconds));
  player.Restart(seconds);
  // Restart only prepares the next run; this step starts it and plays its first frame.
  player.Step();
}

Vec2 Antics::Aim(std::string_view move) {
  // An empty list, by a one in six chance or because nothing is within reach, leads to a point
  // anywhere on the screen.
  const std::vector<Object*> controls = OneIn(6) ? std::vector<Object*>() : ReachableControls();
  if (controls.empty()) {
    const Vec2 point = AnyPoint();
    const Object* hit = HitTest(point);
    Note(fmt::format("{} ({:.0f}, {:.0f}) {}", move, point.x, point.y, hit ? hit->Path() : ""));
    return point;
  }
  // Of two random controls the one pressed less often wins: with 7 and 2 presses, the second.
  // Counting by path rather than by object lets the counts outlast a restart.
  const Object *control = AnyOf(controls), *rival = AnyOf(controls);
  if (presses[rival->Path()] < presses[control->Path()]) control = rival;
  ++presses[control->Path()];
  Note(fmt::format("{} {}", move, control->Path()));
  return ScreenCenter(*control);
}

Vec2 Antics::AnyPoint() { return Vec2{random.Value(), random.Value()} * ScreenSize(); }

// Sometimes the finger stays down through whatever comes next.
void Antics::LetGo() {
  if (OneIn(4)) return Note("stay down");
  player.Release();
}

void Antics::Note(const std::string& move) {
  lastMoves.push_back(fmt::format("{:9.2f} {}", player.SecondsPlayed(), move));
  if (lastMoves.size() > kMovesRemembered) lastMoves.pop_front();
}

}  // namespace tg
