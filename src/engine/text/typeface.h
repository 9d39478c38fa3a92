#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tg {

// How much of each pixel a shape covers, top row first.
struct GlyphBitmap {
  int left = 0, top = 0;  // Its top left corner from the pen, with y pointing up.
  int width = 0, height = 0;
  std::vector<std::uint8_t> coverage;
};

// The game's type: the main font, and the fallback, scaled to match, for the characters that the first lacks. Each is
// loaded when first needed. Each run has its own, in RunLocal.
class Typeface {
 public:
  // Shares of the font size.
  static constexpr float kCapHeight = 0.73f, kLineHeight = 1.2f;
  // How far the outline's shadow drops, as a share of the outline's thickness.
  static constexpr float kDrop = 0.7f;

  Typeface();
  ~Typeface();

  // Whether one of the fonts has the character, or it is a space or a line break, which need none.
  bool Draws(char32_t code);
  // How far the character moves the pen, as a share of the font size.
  float Advance(char32_t code);
  // What the advance gains before that very character, which is mostly less than nothing: "To" closes up.
  float Kerning(char32_t left, char32_t right);
  GlyphBitmap Fill(char32_t code, int pixelSize);
  // The character grown all round by `thickness` pixels, together with its shadow.
  GlyphBitmap Outline(char32_t code, int pixelSize, float thickness);

 private:
  class Fonts;

  std::unique_ptr<Fonts> fonts;
  std::unordered_map<char32_t, float> advances;
};

}  // namespace tg
