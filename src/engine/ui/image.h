#pragma once

#include "engine/base/named_enum.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace tg {

// How an image grows with its fill amount. The two turns start at twelve o'clock.
TG_ENUM(ImageFill, None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise);

// A sprite stretched over its object's rectangle, sliced if the sprite has borders. Without a sprite it draws nothing.
// An object that was given no size takes the sprite's when it is created.
class Image : public Drawable {
 public:
  void Bind(Binder& bind) override;

  const SpritePtr& ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }
  void SetNaturalSize();

  SpritePtr sprite;
  SpritePtr overrideSprite;  // Shown in place of `sprite` while it is set.
  // A straight fill shortens a sliced sprite, so that a bar keeps its round end, and cuts any other.
  ImageFill fill = ImageFill::None;
  float fillAmount = 1;
  bool keepAspect = false;  // As large as fits, in the sprite's own shape.
  bool tiled = false;       // Repeats from the bottom left corner.
  Vec2 tileSize;            // The sprite's own unless given.
  Vec2 tileSpacing;         // The gap between two tiles.

 protected:
  void OnCreate() override;
  void Draw(Painter& painter) const override;
};

}  // namespace tg
