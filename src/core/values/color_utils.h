#pragma once

#include <string_view>

#include "engine/base/color.h"

namespace tg {

// Colours as the sheets spell them. Templates use Color::Parse, which is stricter and knows alpha.
class ColorUtils {
 public:
  // The opaque colour of the first six hexadecimal digits, after an optional "#". Throws a std::invalid_argument when
  // there are fewer.
  static Color HexToColor(std::string_view text);
};

}  // namespace tg
