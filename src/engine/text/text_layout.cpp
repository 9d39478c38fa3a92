#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/run/run_local.h"
#include "engine/text/line_breaking.h"
#include "engine/text/typeface.h"
#include "engine/text/utf8.h"

// Until the characters are placed, all lengths here are shares of the font size.

namespace tg {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kSlack = 1e-3f;  // So that a text fits a rectangle of its own preferred size.

struct Letter {
  char32_t code;
  std::size_t byte;
  float advance;
};

struct Line {
  std::size_t begin, end;
  float width;  // Without spaces at its end.
};

struct Block {
  std::vector<Line> lines;
  Vec2 size;
  bool splitsWord = false;
};

std::vector<Letter> Decode(std::string_view text) {
  Typeface& type = RunLocal<Typeface>();
  std::vector<Letter> letters;
  for (const Utf8Character& character : CharactersOf(text)) {
    const char32_t code = character.code < 0 ? '?' : character.code;
    const std::size_t byte = character.bytes.data() - text.data();
    if (!letters.empty()) letters.back().advance += type.Kerning(letters.back().code, code);
    letters.push_back({code, byte, type.Advance(code)});
  }
  letters.push_back({'\n', text.size(), 0});
  return letters;
}

// The longest line from `begin` that is no wider than the limit. It has at least one letter.
Line NextLine(const std::vector<Letter>& letters, std::size_t begin, float limit, bool& splitsWord) {
  Line line{begin, begin, 0}, atLastBreak = line;
  for (float pen = 0; letters[line.end].code != '\n'; ++line.end) {
    const Letter& letter = letters[line.end];
    const bool first = line.end == begin;
    if (!first && CanBreakBetween(letters[line.end - 1].code, letter.code)) atLastBreak = line;
    pen += letter.advance;
    if (letter.code == ' ') continue;
    if (!first && pen > limit + kSlack) {
      if (atLastBreak.end > begin) return atLastBreak;
      splitsWord = true;
      return line;
    }
    line.width = pen;
  }
  ++line.end;
  return line;
}

Block SetLines(const std::vector<Letter>& letters, const TextStyle& style, float roomAcross) {
  const float margins = 2 * style.outlineShare;
  Block block;
  for (std::size_t begin = 0; begin < letters.size(); begin = block.lines.back().end) {
    block.lines.push_back(NextLine(letters, begin, style.wrap ? roomAcross - margins : kUnlimited, block.splitsWord));
    block.size.x = std::max(block.size.x, block.lines.back().width + margins);
  }
  block.size.y = 1 + (block.lines.size() - 1) * Typeface::kLineHeight;
  return block;
}

// The largest font size, up to the style's, at which the text fits the room.
float FittingSize(const std::vector<Letter>& letters, const TextStyle& style, Vec2 room) {
  if (!style.wrap) {
    const Vec2 most = room / SetLines(letters, style, kUnlimited).size;
    return std::min({style.fontSize, most.x, most.y});
  }
  // Smaller type is better than a word split over two lines, but only down to a point.
  const float smallestForWholeWords = style.fontSize * 0.7f;
  float size = style.fontSize;
  for (; size > 1; size *= 0.96f) {
    const Block block = SetLines(letters, style, room.x / size);
    const Vec2 excess = block.size - room / size;
    if (std::max(excess.x, excess.y) <= 2 * kSlack && !(block.splitsWord && size > smallestForWholeWords)) break;
  }
  return size;
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style) {
  const std::vector<Letter> letters = Decode(text);
  const Vec2 box = style.boxMax - style.boxMin;
  const Vec2 room(box.x > 0 ? box.x : kUnlimited, box.y > 0 ? box.y : kUnlimited);
  const float size = style.shrink ? FittingSize(letters, style, room) : style.fontSize;
  const Block block = SetLines(letters, style, room.x / size);

  TextLayout layout{.fontSize = size, .size = block.size * size};
  layout.characters.reserve(letters.size());
  const int align = static_cast<int>(style.align);
  const float across = align % 3 * 0.5f, down = align / 3 * 0.5f;
  const float top = style.boxMax.y - (box.y - layout.size.y) * down;
  // A line is centred on the middle of its capitals.
  Vec2 pen(0, top - (1 + Typeface::kCapHeight) / 2 * size);
  for (const Line& line : block.lines) {
    const float margin = style.outlineShare * size;
    pen.x = style.boxMin.x + margin + (box.x - 2 * margin - line.width * size) * across;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      layout.characters.push_back({letters[i].code, letters[i].byte, pen});
      pen.x += letters[i].advance * size;
    }
    pen.y -= Typeface::kLineHeight * size;
  }
  return layout;
}

Rect TextLayout::CaretAt(std::size_t byte) const {
  const Vec2 pen = std::ranges::lower_bound(characters.begin(), characters.end() - 1, byte, {}, &Character::byte)->pen;
  const Vec2 middle = pen + Vec2(0, Typeface::kCapHeight / 2 * fontSize), half(0, fontSize / 2);
  return {middle - half, middle + half};
}

std::size_t TextLayout::ByteAt(Vec2 point) const {
  // The nearest line first, then the nearest place in it.
  const auto distance = [&](const Character& character) {
    return std::pair(std::abs(character.pen.y + Typeface::kCapHeight / 2 * fontSize - point.y),
                     std::abs(character.pen.x - point.x));
  };
  return std::ranges::min_element(characters, {}, distance)->byte;
}

}  // namespace tg
