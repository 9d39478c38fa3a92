#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/render/drawable.h"
#include "engine/ui/canvas.h"
#include "playtest/sight.h"

namespace tg {

// Whether all of the object shows within that rectangle of the screen, with nothing drawn of what the paths name over
// it, such as the bars over a page. What is brought into view comes to rest against an edge, so a pixel is left for
// rounding.
inline bool InView(const Object& object, const Rect& within, std::initializer_list<std::string_view> covers) {
  const Rect bounds{ScreenBounds(object).min + 1.0f, ScreenBounds(object).max - 1.0f};
  if (bounds.Intersection(within) != bounds) return false;
  for (const std::string_view cover : covers) {
    for (const Object* root : FindVisible(cover)) {
      for (const Drawable* drawable : root->GetAllInChildren<Drawable>()) {
        if (ScreenBounds(drawable->Self()).Overlaps(bounds)) return false;
      }
    }
  }
  return true;
}

}  // namespace tg
