#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/sprite.h"

namespace tg {

// A premultiplied texel is drawn as (texel, turned grey by add[3]) × multiply + add.rgb × its alpha.
struct Vertex {
  Vec2 position, uv;  // The position is on the screen.
  std::array<std::uint8_t, 4> multiply, add;
};

// Quads that one draw call can draw.
struct Batch {
  std::shared_ptr<void> texture;  // Its `uploaded`, which outlives a texture that goes before the frame is drawn.
  std::optional<Rect> clip;
  std::vector<Vertex> vertices;  // Four to a quad.
};

// What the platform draws with.
class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;

  // Sets the texture's `uploaded`, if it is not set yet, and takes its patches.
  virtual void Upload(const Texture& texture) = 0;
  // Pixels across the picture that is about to be drawn.
  virtual int PictureWidth() const = 0;
  // Draws a whole picture of a screen of this size.
  virtual void Draw(Vec2 screenSize, Color background, std::span<const Batch> batches) = 0;
};

}  // namespace tg
