#pragma once

#include "engine/render/graphics_device.h"
#include "platform/graphics/gl_textures.h"

namespace tg {

// A part of the frame buffer, in pixels from its bottom left corner.
struct Viewport {
  int x = 0, y = 0, width = 0, height = 0;
};

// Draws batches with OpenGL ES 2, from one vertex buffer and with one shader. It needs a current context all its life.
// Textures may outlive it.
class GlDevice final : public GraphicsDevice {
 public:
  GlDevice();

  // Where the picture goes. What lies outside is black.
  void SetViewport(Viewport value) { viewport = value; }

  void Upload(const Texture& texture) override { textures.Upload(texture); }
  int PictureWidth() const override { return viewport.width; }
  void Draw(Vec2 screenSize, Color background, std::span<const Batch> batches) override;

 private:
  void Scissor(Rect area, Vec2 screenSize) const;

  Viewport viewport;
  unsigned plainProgram = 0, recoloringProgram = 0, vertexBuffer = 0, indexBuffer = 0;
  GlTextures textures;
};

}  // namespace tg
