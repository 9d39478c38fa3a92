#pragma once

#include "engine/animation/curve.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/run/signal.h"

namespace tg {

// Throws out pictures that fly, turn and fade, in the object's own space and on game time. A particle's whole path
// follows from its birth time and a seed, so nothing is stored or stepped: only drawing does any work.
// docs/effects.md lists the fields.
class ParticleSystem final : public Drawable {
 public:
  void Bind(Binder& bind) override;

  // Starts afresh, together with the systems below it.
  void Play();

  bool loop = false;
  // After Play, once its last particle and those of the systems below it have died. A looping system never stops.
  Signal<> stopped;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnAnimate() override;
  void Draw(Painter& painter) const override;
  void DrawParticle(Painter& painter, const Affine& space, int index, float age) const;
  void Restart();
  bool HasParticles() const;

  SpritePtr sprite;
  bool playOnEnable = true, alignToPath = false, evenSpread = false;
  int burst = 0;
  float rate = 0, duration = 0, delay = 0, direction = 90, spread = 360, gravity = 0, drag = 0;
  Vec2 life{0.5f, 0.5f}, speed, startScale{1, 1}, angle, spin, radius;  // Each from a least to a most.
  Vec2 area;
  std::optional<Color> endColor;
  Curve scaleOverLife, alphaOverLife;

  std::vector<Handle<ParticleSystem>> family;  // Itself and those below it.
  bool playing = false;
  double startTime = 0;
  std::uint64_t seed = 0;
};

}  // namespace tg
