#pragma once

#include <array>

#include "engine/run/signal.h"
#include "engine/skeletons/skeleton_data.h"

namespace tg {

// Which clips a skeleton plays, on two tracks, and how far each has come. It only counts time and reports; the pose is
// worked out when someone needs it, so a figure that is not drawn costs almost nothing. Listeners may start other
// clips.
class AnimationState {
 public:
  using Clip = SkeletonData::Clip;

  struct Playing {
    const Clip* clip = nullptr;  // Null plays nothing.
    float time = 0;
    bool loop = false;
  };
  struct Track {
    Playing current, previous;
    float mixSeconds = 0, mixElapsed = 0;
    unsigned changes = 0;
  };

  // A clip that does not loop holds its last pose.
  void SetAnimation(int track, const Clip& clip, bool loop);
  void SetEmptyAnimation(int track, float mixSeconds);
  // Back to the rest pose at once.
  void ClearTracks();
  void Advance(float seconds);

  const std::array<Track, 2>& Tracks() const { return tracks; }

  float timeScale = 1;
  // Each gives the clip's name. A clip ends when it is replaced or cleared, and completes whenever it reaches its end.
  Signal<const std::string&> started, ended, completed;
  Signal<const std::string&> event;  // Gives the event's name.

 private:
  void Replace(Track& track, Playing next, float mixSeconds);
  void Advance(Track& track, float seconds);

  std::array<Track, 2> tracks;
};

}  // namespace tg
