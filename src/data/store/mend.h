#pragma once

namespace tg {

// Replaces every saved value that does not parse or is out of range with the nearest sound one, so that the rest of the
// game can trust what it reads. Each is logged, and its text is kept under its key followed by "_Damaged". It runs at
// start-up, once the constants are known.
void MendSavedValues();

}  // namespace tg
