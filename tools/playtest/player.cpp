/*
 * Runs one App at a time, frame by frame, and turns input calls into queued events followed by
 * frames. Nearly everything passes through Step, which starts the game if need be, advances it and
 * the played time, and throws if the log listener has kept an error. Restart swaps the App, while
 * the data folder, the allowed errors and the seconds played carry over.
 */
#include "playtest/player.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/prefs/prefs.h"
#include "engine/run/log.h"
#include "engine/run/time.h"
#include "engine/ui/input.h"
#include "engine/web/web_request.h"
#include "platform/graphics/offscreen.h"
#include "playtest/sight.h"

namespace tg {
namespace {

constexpr double kFramesPerSecond = 60;

Vec2 RequireReach(const Object& target) {
  if (const std::optional<Vec2> point = ReachPoint(target)) return *point;
  const Object* cover = HitTest(ScreenCenter(target));
  throw PlaytestFailure(target.Path() + (cover ? " is covered by " + cover->Path() : " takes no input"));
}

}  // namespace

Player::Player(RunSetup givenSetup, Settings givenSettings)
    : setup(std::move(givenSetup)), settings(std::move(givenSettings)) {
  if (setup.dataDir.empty()) setup.dataDir = temporaryFolder.emplace().path;
  MakeApp();
}

// Defined here because the header only declares Offscreen, and its unique_ptr needs the complete
// type to destroy it.
Player::~Player() = default;

void Player::MakeApp() {
  app = std::make_unique<App>(setup, settings);
  started = stepped = false;
  if (printsLog) app->PrintLog();
  // Connected anew for each app. The listener only keeps the first error that is not allowed;
  // ThrowOnError raises it once the frame is over.
  Log::Written().Connect(WholeRun(), [this](LogLevel level, const std::string& message) {
    const auto mentioned = [&](const std::string& text) { return message.find(text) != message.npos; };
    if (level == LogLevel::Error && firstError.empty() && std::ranges::none_of(allowedErrors, mentioned)) {
      firstError = message;
    }
  });
}

void Player::Start() {
  // Marked before the work is done, so a start that throws is not tried a second time.
  if (std::exchange(started, true)) return;
  Prefs::Save();
  app->Start();
  ThrowOnError();
}

void Player::FinishStarting() {
  if (!stepped) Step();
}

void Player::Step(int frames) {
  Start();
  for (int i = 0; i < frames; ++i) {
    if (AnyWebRequestUnderWay()) std::this_thread::sleep_for(std::chrono::duration<double>(1 / kFramesPerSecond));
    app->Step();
    stepped = true;
    secondsPlayed += 1 / kFramesPerSecond;
    ThrowOnError();
  }
}

// Rounds to whole frames: 0.02 seconds are 1.2 frames and play one, while 0.005 play none.
void Player::Wait(double seconds) { Step(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }

bool Player::WaitUntil(const std::function<bool()>& done, double seconds) {
  Start();
  // The condition is tested before the deadline, so one that holds at once costs no frame, and one
  // met by the last frame still counts.
  for (const double deadline = secondsPlayed + seconds; !done(); Step()) {
    if (secondsPlayed >= deadline) return false;
  }
  return true;
}

void Player::Restart(double secondsAway) {
  // Values set before a start would otherwise be lost with the run.
  if (!started) Prefs::Save();
  setup.startUnixTime = Time::UnixNow() + secondsAway;
  ++setup.seed;
  restarted = true;
  // The old app must be gone before MakeApp builds the next; assignment alone would construct the
  // new one first.
  app.reset();
  offscreen.reset();
  MakeApp();
}

void Player::Tap(const Object& target) {
  Hold(target);
  Release();
}

void Player::Hold(const Object& target) { Press(RequireReach(target)); }

void Player::Drag(const Object& from, const Object& to) {
  // Taken before the press, because Hold plays a frame in which the target may move.
  const Vec2 end = ScreenCenter(to);
  Hold(from);
  MoveTo(end, 8);
  Release();
}

void Player::Press(Vec2 screenPoint) {
  Input::QueuePointerDown(pointer = screenPoint);
  Step();
}

void Player::MoveTo(Vec2 screenPoint, int frames) {
  for (int left = frames; left > 0; --left) {
    // Each frame covers an equal part of the way. From 0 to 80 in 8 frames, 1/8 of 80 leads to 10,
    // then 1/7 of the remaining 70 to 20, and the last factor of 1 lands exactly on the end.
    Input::QueuePointerMove(pointer = Lerp(pointer, screenPoint, 1.0f / static_cast<float>(left)));
    Step();
  }
}

void Player::Release() {
  Input::QueuePointerUp(pointer);
  Step();
}

void Player::Type(std::string text) {
  if (!Input::Focus()) throw PlaytestFailure("no field has the focus");
  Input::QueueText(std::move(text));
  Step();
}

void Player::AllowError(std::string text) { allowedErrors.push_back(std::move(text)); }

void Player::PrintLog() {
  if (!std::exchange(printsLog, true)) app->PrintLog();
}

void Player::Screenshot(const std::string& pngPath) {
  Start();
  if (!offscreen) offscreen = std::make_unique<Offscreen>(PixelSize(setup.screenSize));
  offscreen->Screenshot(pngPath);
  ThrowOnError();
}

void Player::ThrowOnError() {
  // Clears the error as it throws, so that a caller who catches it can play on.
  if (!firstError.empty()) throw PlaytestFailure("error in the log: " + std::exchange(firstError, {}));
}

}  // namespace tg
