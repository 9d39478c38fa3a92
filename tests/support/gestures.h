#pragma once

#include "engine/scene/object.h"

namespace tg {

// The root of an interface. Its children hang from its centre; the default screen is as large as the canvas.
Object& MakeCanvas();
// A rectangle centred on that point of the screen.
Object& MakeBox(Object& parent, Vec2 center, Vec2 size = {200, 200});

// Each goes through the input queue and plays the frames it needs.
void PressAt(Vec2 point);
void MoveTo(Vec2 point, int frames = 1);
void ReleaseAt(Vec2 point);
void TapAt(Vec2 point);

}  // namespace tg
