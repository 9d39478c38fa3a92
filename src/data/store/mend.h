#pragma once

#include <cstddef>
#include <string_view>

namespace tg {

// What is kept of a value that had to be mended: all of any text that the game writes, whose longest, the talents, is
// some 5 KB, and of a longer one its start and its length. Kept whole, a long text would cost every later start the
// time to read it and copy it again, and it tells no more than its start does.
inline constexpr std::size_t kMostDamagedBytes = 64 * 1024;

// Keeps the text of a value under its key followed by "_Damaged".
void KeepDamaged(std::string_view key, std::string_view text);

// Replaces every saved value that does not parse or is out of range with the nearest sound one, so that the rest of the
// game can trust what it reads. Each is logged, and its text is kept under its key followed by "_Damaged". It runs at
// start-up, once the constants are known, and saves what it mended at once.
void MendSavedValues();

}  // namespace tg
