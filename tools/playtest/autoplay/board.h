#pragma once

#include "playtest/autoplay/hands.h"

namespace tg {

// Makes one move on the merge board: a merge, the sale of a stray or a purchase. False when there is none to make.
// A player who is `saving` spends no coins.
bool TendBoard(Hands& hands, bool saving);

// Spends diamonds in the shop: on a medical bag when there is none, and what is left over on the best robot for sale.
void GoShopping(Hands& hands);

}  // namespace tg
