#pragma once

#include <string_view>

namespace tg {

// The JSON library reads a text without recursion, but copies and writes what it read one call deeper for each level
// of nesting, so a saved text of lists within lists can run the stack out. The 8 MB of the main thread's stack last
// some 58,000 levels in a release build, and some 5,300 under the address sanitizer, whose frames are the largest. The
// game writes two levels (a list of records of plain values): 32 leaves room for any record it may come to write, and
// walking that deep takes at most about 50 KB of stack.
inline constexpr int kMostSavedJsonDepth = 32;

// Whether the text opens more than kMostSavedJsonDepth lists and objects within one another. It reads the text once,
// as JSON or not, and builds nothing; what is inside a string does not count.
bool NestsTooDeep(std::string_view json);

}  // namespace tg
