/*
 * Walks through the pages that hand out gifts and offers, then returns to the home page.
 * ClaimWhatIsFree takes what costs no video, while WatchVideos trades the videos that Patience
 * allows for rewards. Popups that a tap brings up are cleared before the next step, because they
 * could cover the next button.
 */
#include "playtest/autoplay/claims.h"

#include "home/chest/chest_stock.h"
#include "home/rewards/daily_offers.h"
#include "playtest/autoplay/popups.h"
#include "playtest/sight.h"

namespace tg {
namespace {

// A claim may be refused, such as a robot for a full board. What is left waits for the next visit.
constexpr int kMostClaims = 10;

void ClaimAll(Hands& hands, std::string_view button, std::string_view keep = {}) {
  // The button is looked up again each round, as a claim can change the list. `keep` names the
  // panel that holds the buttons, so that clearing popups does not close it.
  for (int claims = 0; claims < kMostClaims && Sees(button); ++claims) {
    if (!hands.ScrollAndTap(*FindVisible(button).front())) return;
    ClearPopups(hands, keep);
  }
}

void CheckIn(Hands& hands) {
  if (!Sees("CheckinButton/RedPoint") || !hands.Tap("HomePanel/CheckinButton")) return;
  hands.Pause();
  // Tries the days in order until the game says that today's sign-in is done, so it need not know
  // which day is due.
  for (int day = 1; day <= 7 && CanSignInToday(); ++day) {
    TapThrough(hands, "SignRoot/Day" + std::to_string(day), "CheckinPanel");
  }
  hands.Pause(1);  // A milestone may follow.
  ClearPopups(hands, "CheckinPanel");
  hands.Tap("CheckinPanel/TaskButton");
  ClaimAll(hands, "TaskItem/ReceiveButton", "CheckinPanel");
  ClearPopups(hands);
}

void VisitStore(Hands& hands, bool spinForVideo) {
  if (!hands.Tap("BottomNavigationBar/StoreButton")) return;
  hands.Pause(1);
  TapThrough(hands, "StorePanel/FreeButton");
  if (hands.Tap("StorePanel/TurntableButton") && spinForVideo) {
    hands.Pause();
    hands.Tap("TurntablePanel/RotateButton");
  }
  ClearPopups(hands);
  TapThrough(hands, "BottomNavigationBar/FightButton");
}

void VisitPasses(Hands& hands) {
  if (!Sees("PassportButton/RedPoint") || !hands.Tap("BottomNavigationBar/PassportButton")) return;
  for (const char* tab : {"UIPassesPanel/Btn_Grow", "UIPassesPanel/Btn_Season"}) {
    hands.Tap(tab);
    // Each tab gets its own limit of claims, and is left early once neither button can be tapped.
    for (int claims = 0; claims < kMostClaims; ++claims) {
      if (!TapThrough(hands, "Btn_GetPurchase") && !TapThrough(hands, "Btn_GetFree")) break;
    }
  }
  TapThrough(hands, "BottomNavigationBar/FightButton");
}

// Opens an offer and takes it for its video.
bool TakeOffer(Hands& hands, std::string_view opener) {
  if (!hands.Tap(opener)) return false;
  hands.Pause(1.5);
  // The offer's panel is whichever popup is in front by now, so one function serves openers with
  // different panels. Only a tap on the video button counts as taken; an offer without one is just
  // closed.
  const bool taken = hands.Tap(FrontPopup() + "/VideoButton");
  ClearPopups(hands);
  return taken;
}

bool TakeTurn(Hands& hands, int turn) {
  // Videos already spent choose the turn, so the stage gift and videos watched in fights move it
  // on too. Turns 4 and 5 both go to the air drops, the big one first.
  switch (turn % 6) {
    case 0:
      return TakeOffer(hands, "DiamondRoot/BuyButton");
    case 1:
      return TapThrough(hands, "HomePanel/DoubleEarningButton");
    case 2:
      return ChestStock::Count() > 0 && TapThrough(hands, "TimePackage/ItemRoot");
    case 3:
      VisitStore(hands, true);
      return true;
    default:
      return TakeOffer(hands, "BigAirDrop") || TakeOffer(hands, "SmallAirDrop");
  }
}

}  // namespace

void ClaimWhatIsFree(Hands& hands) {
  if (ChestStock::Ready()) TapThrough(hands, "TimePackage/ItemRoot");
  CheckIn(hands);
  if (Sees("StoreButton/RedPoint")) VisitStore(hands, false);
  VisitPasses(hands);
}

void WatchVideos(Hands& hands, Patience& patience) {
  // The stage gift does not ask whether a video is saved up, so the balance can fall below zero.
  // Taken at 0.5 it leaves -0.5, and the other offers then wait 2.5 * 600 = 1500 seconds.
  if (patience.WatchesVideos() && TakeOffer(hands, "HomePanel/GiftButton")) patience.Spend(hands.Now());
  if (!patience.HasOneToSpare(hands.Now())) return;
  // The coin offer stands in when the turn has nothing to give. If that fails as well, nothing is
  // spent and the same turn comes up at the next visit.
  if (TakeTurn(hands, patience.Spent()) || TakeOffer(hands, "CoinRoot/BuyButton")) patience.Spend(hands.Now());
}

}  // namespace tg
