/*
 * Tracks the nesting depth in one pass, with two flags that keep brackets inside strings from
 * counting.
 */
#include "data/saved_json.h"

namespace tg {

bool NestsTooDeep(std::string_view json) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (const char c : json) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMostSavedJsonDepth) return true;
    } else if ((c == ']' || c == '}') && depth > 0) {
      // Stray closers stop at 0; below it they would hide later openers.
      --depth;
    }
  }
  return false;
}

}  // namespace tg
