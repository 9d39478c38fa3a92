#pragma once

#include "engine/render/sprite.h"

namespace tg {

// The textures that GL holds. Sprites stay loaded for the whole run, but a page costs many times more here than as a
// file, so beyond a budget the pages that have gone unseen for longest are let go until they are drawn again.
class GlTextures {
 public:
  void Upload(const Texture& texture);
  static void Bind(const std::shared_ptr<void>& uploaded);
  // Call it when a picture has been drawn.
  void EndFrame();

 private:
  struct Page;

  std::vector<std::weak_ptr<Page>> filePages;
  std::uint64_t frame = 0;
  std::shared_ptr<void> alive = std::make_shared<int>();  // A page that outlives this has no context to be freed in.
};

}  // namespace tg
