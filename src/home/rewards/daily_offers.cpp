/*
 * Compares each offer's last saved date with today's; any difference opens the offer, even a saved
 * date that lies ahead.
 */
#include "home/rewards/daily_offers.h"

#include "core/values/time_utils.h"
#include "data/local_data.h"

namespace tg {

bool CanSignInToday() { return LocalData::LastSignDate() != TimeUtils::GetDateToday(); }
bool HasFreeDiamondsToday() { return LocalData::LastFreeDiamondDate() != TimeUtils::GetDateToday(); }
bool HasFreeSpinToday() { return LocalData::LastTurntableDate() != TimeUtils::GetDateToday(); }

}  // namespace tg
