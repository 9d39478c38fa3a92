#pragma once

#include <optional>
#include <string>

#include "engine/render/drawable.h"
#include "engine/text/text_layout.h"

namespace tg {

// Outlined type in its object's rectangle, which it shrinks to fit. Along an axis where the rectangle is empty it takes
// what room it needs, aligned on the pivot. Lengths are canvas pixels in the object's own space, in the world too.
//
// Template fields: text, term, fontSize, outline, outlineColor, align, wrap, shrink.
class Text : public Drawable {
 public:
  void Bind(Binder& bind) override;

  // Shows these words as they are, in place of any term.
  void SetText(std::string words);
  // Shows a term, in whatever the language is from now on.
  void SetTerm(std::string key);
  const std::string& GetText() const;

  // The room it needs at full size. A text that wraps does so at the present width of its rectangle.
  Vec2 PreferredSize() const;
  // The size it is drawn at, after shrinking.
  float FittedFontSize() const { return Layout().fontSize; }
  // The upright line, without width, before the character that starts at this byte of the text.
  Rect CaretAt(std::size_t byte) const { return Layout().CaretAt(byte); }
  // The byte whose caret is nearest to the point.
  std::size_t ByteAt(Vec2 point) const { return Layout().ByteAt(point); }

  float fontSize = 44;
  std::optional<float> outline;  // Its thickness; 0 for none. Unless given, it goes with the font size.
  Color outlineColor{0x2b / 255.0f, 0x1d / 255.0f, 0x3a / 255.0f};
  TextAlign align = TextAlign::Center;
  bool wrap = false, shrink = true;

 protected:
  void Draw(Painter& painter) const override;

 private:
  void Show(std::string words) const;
  void FollowLanguage() const;
  TextStyle Style() const;
  const TextLayout& Layout() const;

  std::string term;
  mutable std::string text, termLanguage;  // A term is looked up when it is needed in another language than last time.
  // Worked out when first asked for, and again only after the words or the style have changed.
  mutable std::optional<TextStyle> layoutStyle, preferredStyle;
  mutable TextLayout layout;
  mutable Vec2 preferredSize;
};

}  // namespace tg
