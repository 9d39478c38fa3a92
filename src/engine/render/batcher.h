#pragma once

#include "engine/render/graphics_device.h"
#include "engine/render/painter.h"

namespace tg {

// Gathers a frame's quads into as few batches as it can. A quad joins an earlier batch of its texture whenever nothing
// drawn since lies near it, so a row of buttons with labels takes two draw calls, not two for each button. What is off
// the screen or invisible is dropped.
class Batcher final : public Painter {
 public:
  void Begin(GraphicsDevice& device, Vec2 screenSize);
  void Quad(const Texture& texture, const std::array<Corner, 4>& corners) override;
  std::span<const Batch> Batches() const { return {batches.data(), used}; }

 private:
  static constexpr int kColumns = 48, kRows = 96;

  Batch& BatchFor(const Texture& texture, const std::optional<Rect>& clip, Rect bounds);

  GraphicsDevice* device = nullptr;
  Rect screen;
  std::vector<Batch> batches;  // Kept from frame to frame for their memory.
  std::size_t used = 0;
  std::uint16_t topBatch[kRows][kColumns];  // For each cell of the screen, the last batch that touches it.
};

}  // namespace tg
