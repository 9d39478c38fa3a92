#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/named_enum.h"

namespace tg {

TG_ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

// All that decides where the characters of a text go.
struct TextStyle {
  Vec2 boxMin, boxMax;  // An axis without length sets no limit.
  float fontSize = 0;
  float outlineShare = 0;  // The outline's thickness as a share of the font size.
  TextAlign align = TextAlign::Center;
  bool wrap = false, shrink = false;

  bool operator==(const TextStyle&) const = default;
};

// A text set in lines. Making one reads the fonts' measures and draws nothing.
struct TextLayout {
  struct Character {
    char32_t code;
    std::size_t byte;  // Where it starts in the text.
    Vec2 pen;          // Its left end, on the baseline.
  };

  static TextLayout Of(std::string_view text, const TextStyle& style);

  Rect CaretAt(std::size_t byte) const;
  std::size_t ByteAt(Vec2 point) const;

  std::vector<Character> characters;  // Ends with a line break that stands for the end of the text.
  float fontSize = 0;
  Vec2 size;  // With the outline.
};

}  // namespace tg
