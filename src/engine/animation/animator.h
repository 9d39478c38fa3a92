#pragma once

#include "engine/animation/curve.h"
#include "engine/run/signal.h"
#include "engine/scene/object.h"

namespace tg {

// Plays keyed clips on the objects of its template, with events that call handlers. A handler that starts a clip or
// switches the animator off drops the events after its own. Keys are relative to where the template put each object, so
// do not key an object that code or a layout also places.
class Animator final : public Component {
 public:
  void Bind(Binder& bind) override;

  // From the start, after putting back what the last clip had moved, turned and scaled; an alpha stays as it is. Throws
  // for a clip that does not exist.
  void Play(std::string_view clipName);
  bool IsPlaying(std::string_view clipName) const { return current && current->name == clipName; }

 private:
  struct Track {
    void Apply(float time) const;
    void Restore() const;

    Handle<Object> target;
    Curve move, rotate, scale, alpha;
    Vec2 restPosition, restScale;
    float restRotation = 0;
  };
  struct Clip {
    std::string name;
    float duration = 0;
    bool loop = false;
    std::vector<std::pair<float, Callback>> events;
    std::vector<Track> tracks;
  };

  static Clip ReadClip(Binder& bind, const Value& source);
  const Clip* FindClip(std::string_view name) const;
  void OnEnable() override;
  void OnAnimate() override;

  std::vector<Clip> clips;
  std::string firstClip;
  bool realTime = false;
  const Clip* current = nullptr;
  float time = 0;
  unsigned plays = 0;
};

}  // namespace tg
