#pragma once

// The offers that come once in each day of the device's calendar, and whether today's is still to be had.
namespace tg {

bool CanSignInToday();
bool HasFreeDiamondsToday();
bool HasFreeSpinToday();

}  // namespace tg
