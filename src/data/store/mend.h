#pragma once

#include <string>
#include <string_view>

namespace tg {

// What is kept of a value of `size` bytes, of which `start` holds at least the first kLongestSavedText + 1: all of it
// up to kLongestSavedText, more than any text that the game writes, whose longest, the talents, is some 5 KB; of a
// longer one as much of its start as fits beside its length within that, so that the copy is never too long to read
// itself. Kept whole, a long text would cost every later start the time to read it, and it tells no more than its start
// does.
std::string DamagedCopy(std::string_view start, std::size_t size);
inline std::string DamagedCopy(std::string_view text) { return DamagedCopy(text, text.size()); }

// Keeps the text of a value under its key followed by "_Damaged".
void KeepDamaged(std::string_view key, std::string_view text);

// Replaces every saved value that does not parse or is out of range with the nearest sound one, and drops every one
// that was too long to read, so that the rest of the game can trust what it reads. Each is logged, and its text is kept
// under its key followed by "_Damaged". It runs at start-up, once the constants are known, and saves what it mended at
// once.
void MendSavedValues();

}  // namespace tg
