/*
 * Counts the frames due by now, gives up those beyond the limit and moves the due time past the
 * rest.
 */
#include "platform/window/frame_pacer.h"

#include <algorithm>

namespace tg {

int FramePacer::TakeFrames(double now) {
  // The half frame keeps rounding errors away from the count: 14.5 frames late gives 1 + 14.
  due = std::max(due, now - (kMostFrames - 0.5) * kFrame);
  const int frames = 1 + static_cast<int>(std::max(0.0, now - due) / kFrame);
  due += frames * kFrame;
  return frames;
}

}  // namespace tg
