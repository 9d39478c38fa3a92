#pragma once

#include <vector>

#include "engine/base/math.h"

namespace tg {

// The yardstick for the renderer: textured quads in one GL call, with no scene, tint or sorting. It draws with the
// texture, the blending and the viewport that it finds.
class BareQuads {
 public:
  BareQuads();

  void Add(Rect area, Rect uv);  // The area goes from -1 to 1 across the picture.
  // Draws what was added, waits for the picture and forgets the quads.
  void Draw();

 private:
  unsigned program = 0, buffer = 0;
  std::vector<Vec2> vertices;  // Position and uv by turns.
};

}  // namespace tg
