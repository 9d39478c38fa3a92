/*
 * Cuts out at most six characters after the optional "#" and lets Color::Parse judge them, so
 * alpha digits behind them are ignored.
 */
#include "core/values/color_utils.h"

#include <stdexcept>
#include <string>

namespace tg {

Color ColorUtils::HexToColor(std::string_view text) {
  const std::optional<Color> color = Color::Parse("#" + std::string(text.substr(text.starts_with('#'), 6)));
  if (!color) throw std::invalid_argument("'" + std::string(text) + "' is not a colour");
  return *color;
}

}  // namespace tg
