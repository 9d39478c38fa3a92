#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/sprite.h"

namespace tg {

// A premultiplied texel is multiplied, turned grey as far as add[3] says, and gains add.rgb times its alpha.
struct Vertex {
  Vec2 position, uv;  // The position is on the screen.
  std::array<std::uint8_t, 4> multiply, add;
};

// Quads that one draw call can draw.
struct Batch {
  std::shared_ptr<void> texture;  // Its `uploaded`, which outlives a texture that goes before the frame is drawn.
  std::optional<Rect> clip;
  bool recolors = false;         // Whether any of its vertices has something in `add`.
  std::vector<Vertex> vertices;  // Four to a quad.
};

// What the platform draws with.
class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;

  // Makes the texture ready for the next Draw: sets its `uploaded` and takes its patches. Cheap when it is ready.
  virtual void Upload(const Texture& texture) = 0;
  // Pixels across the picture that is about to be drawn.
  virtual int PictureWidth() const = 0;
  // Draws a whole picture of a screen of this size.
  virtual void Draw(Vec2 screenSize, Color background, std::span<const Batch> batches) = 0;
};

}  // namespace tg
