#pragma once

namespace tg {

// Whether a line may end between two characters: after a space or a hyphen, and anywhere in Chinese, except that
// closing punctuation never starts a line and opening punctuation never ends one.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace tg
