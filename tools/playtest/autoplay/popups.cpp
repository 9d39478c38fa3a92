/*
 * Finds the popup in front and answers it until the screen is free or the wanted panel is on top.
 * Other code taps through TapThrough, so that whatever a tap opens is dealt with at once.
 */
#include "playtest/autoplay/popups.h"

#include "playtest/sight.h"

namespace tg {
namespace {

constexpr double kSecondsToRead = 0.8, kLongestPopup = 60;

// The first of these that a popup has is the way on.
constexpr const char* kWaysOn[] = {"ContinueButton", "ReceiveButton", "SubmitButton", "SkipButtonRoot",
                                   "OkButton",       "FightButton",   "CloseButton",  "ReturnBtn"};

void Answer(Hands& hands, const std::string& popup) {
  if (popup == "AdCard") {
    hands.Tap("AdCard/ContinueButton");  // Closing a video would forfeit its reward.
    return;
  }
  // The star only fills in the rating; the loop below still has to find the button that leads on.
  if (popup == "AndroidPraisePanel") hands.Tap("StarNode/Star5");
  for (const char* button : kWaysOn) {
    if (hands.Tap(popup + "/" + button)) return;
  }
}

}  // namespace

std::string FrontPopup() {
  if (Sees("AdCard")) return "AdCard";
  std::string front;
  for (const Object* popup : FindVisible("WindowRoot").at(0)->Children()) {
    // Later children overwrite earlier ones, so the last that is not being removed counts as the
    // front.
    if (!popup->Doomed()) front = popup->name;
  }
  return front;
}

void ClearPopups(Hands& hands, std::string_view keep) {
  // The time limit is for the whole call, not for each popup.
  const double start = hands.Now();
  for (std::string popup; popup = FrontPopup(), !popup.empty() && popup != keep;) {
    if (hands.Now() - start > kLongestPopup) throw PlaytestFailure("stuck in " + popup);
    hands.Pause(kSecondsToRead);
    // The popup may have changed during the pause, so a stale one is not answered.
    if (FrontPopup() == popup) Answer(hands, popup);
  }
}

bool TapThrough(Hands& hands, std::string_view path, std::string_view keep) {
  if (!hands.Tap(path)) return false;
  ClearPopups(hands, keep);
  return true;
}

}  // namespace tg
