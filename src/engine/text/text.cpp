/*
 * Shows plain words or a translated term, and caches their layout and preferred size. Reads go
 * through FollowLanguage, which fetches the term again if the language has changed; Show then
 * drops both caches if the words differ. Layout compares the present style with the one last used,
 * so fields and rectangle can change without a call to tell it. Draw picks a glyph size for the
 * scale on screen and paints outlines, then characters.
 */
#include "engine/text/text.h"

#include "engine/render/painter.h"
#include "engine/run/run_local.h"
#include "engine/scene/binder.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/terms.h"

namespace tg {
namespace {

// At the default font size of 44 this is 4 pixels.
constexpr float kUsualOutlineShare = 1.0f / 11;
// A text that pops in from nothing is drawn from the glyphs that it will need anyway, not from ever larger ones.
constexpr float kSmallestGlyphScale = 0.7f;

void DrawGlyphs(Painter& painter, const TextLayout& layout, int pixelSize, float outlineShare, Color color) {
  GlyphAtlas& atlas = RunLocal<GlyphAtlas>();
  for (const auto& [code, byte, pen] : layout.characters) {
    if (code <= ' ') continue;
    // Used up before the next Get, which may throw the page away.
    const auto& [area, uv] = atlas.Get(code, pixelSize, outlineShare);
    painter.Rectangle(atlas.Page(), {pen + area.min * layout.fontSize, pen + area.max * layout.fontSize}, uv, color);
  }
}

}  // namespace

void Text::Bind(Binder& bind) {
  Drawable::Bind(bind);
  bind.Field("text", text);
  bind.Term("term", term);
  bind.Field("fontSize", fontSize);
  if (const Value* thickness = bind.Data("outline")) outline = thickness->AsFloat();
  bind.Field("outlineColor", outlineColor);
  bind.Field("align", align);
  bind.Field("wrap", wrap);
  bind.Field("shrink", shrink);
}

void Text::SetText(std::string words) {
  // Otherwise FollowLanguage could put the term's words back.
  term.clear();
  Show(std::move(words));
}

void Text::SetTerm(std::string key) {
  term = std::move(key);
  termLanguage.clear();
}

const std::string& Text::GetText() const {
  FollowLanguage();
  return text;
}

Vec2 Text::PreferredSize() const {
  FollowLanguage();
  TextStyle style = Style();
  // Only a wrapping text is held to a width; an empty axis takes what room it needs.
  style.boxMax = Vec2(wrap ? Self().Size().x : 0, 0);
  style.boxMin = {};
  style.shrink = false;
  if (preferredStyle != style) {
    preferredSize = TextLayout::Of(text, style).size;
    preferredStyle = style;
  }
  return preferredSize;
}

void Text::Draw(Painter& painter) const {
  if (color.a <= 0 || GetText().empty()) return;
  // Layout also fills layoutStyle, which is read below.
  const TextLayout& set = Layout();
  const float scale =
      std::max({Length(painter.state.transform.x), Length(painter.state.transform.y), kSmallestGlyphScale});
  // Font size 44 at scale 1 and pixelScale 1 gets glyphs of 45.
  const int pixelSize = GlyphAtlas::PixelSizeFor(set.fontSize * scale * painter.pixelScale);
  // All outlines go first, so that none covers the character before it. They fade faster than the characters, through
  // which they would otherwise show.
  if (const float share = layoutStyle->outlineShare; share > 0) {
    DrawGlyphs(painter, set, pixelSize, share, outlineColor.WithAlpha(outlineColor.a * color.a * color.a));
  }
  DrawGlyphs(painter, set, pixelSize, 0, color);
}

void Text::Show(std::string words) const {
  if (words == text) return;
  text = std::move(words);
  // An empty style equals none, so the next Layout starts anew even if the style is unchanged.
  layoutStyle.reset();
  preferredStyle.reset();
}

void Text::FollowLanguage() const {
  if (term.empty() || termLanguage == Terms::Language()) return;
  termLanguage = Terms::Language();
  Show(Terms::Get(term));
}

TextStyle Text::Style() const {
  const Rect box = Self().Bounds();
  // At least 1, so that the outline's share is never divided by 0.
  const float size = std::max(fontSize, 1.0f);
  return {box.min, box.max, size, outline ? *outline / size : kUsualOutlineShare, align, wrap, shrink};
}

const TextLayout& Text::Layout() const {
  FollowLanguage();
  if (const TextStyle style = Style(); layoutStyle != style) {
    layout = TextLayout::Of(text, style);
    layoutStyle = style;
  }
  return layout;
}

}  // namespace tg
