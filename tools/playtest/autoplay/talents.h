#pragma once

#include "playtest/autoplay/hands.h"

namespace tg {

// Whether a talent is open that only coins are missing for.
bool SavesForTalent();

// Visits the talent page if something there can be paid for, and buys all that can.
void TakeTalents(Hands& hands);

}  // namespace tg
