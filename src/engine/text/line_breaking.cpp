/*
 * Decides from two neighbouring characters whether a line may end between them; forbidden pairs
 * are ruled out first.
 */
#include "engine/text/line_breaking.h"

#include <utf8proc.h>

#include <string_view>

namespace tg {
namespace {

constexpr std::u32string_view kNeverFirst = U" ,.!?:;%)]}，。、！？：；％）】》」』”’…～";
constexpr std::u32string_view kNeverLast = U"([{（【《「『“‘";

bool IsWide(char32_t code) { return utf8proc_charwidth(code) == 2; }

}  // namespace

bool CanBreakBetween(char32_t before, char32_t after) {
  // A space is never first, so a run of spaces breaks only after its last.
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  // No break before a digit, so -5 stays whole.
  const bool hyphenated = before == '-' && !(after >= '0' && after <= '9');
  return before == ' ' || hyphenated || IsWide(before) || IsWide(after);
}

}  // namespace tg
