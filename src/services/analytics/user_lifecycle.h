#pragma once

namespace tg {

// How old a player is to the publisher, counted from 1 in three ways.
struct UserLifecycle {
  int fixedDay = 1;   // Calendar days since the registration.
  int activeDay = 1;  // Calendar days on which the game was started.
  int hourDay = 1;    // Spans of 24 hours, at most one more for each launch.
};

// Counts this launch and saves what the next one needs. A saved time that cannot be read is replaced by now.
UserLifecycle AdvanceUserLifecycle();

}  // namespace tg
