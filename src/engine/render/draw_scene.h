#pragma once

namespace tg {

class GraphicsDevice;

// Draws the current run as it stands: the world as the main view sees it, then the interface. Returns the number of
// draw calls that it took.
int DrawScene(GraphicsDevice& device);

}  // namespace tg
