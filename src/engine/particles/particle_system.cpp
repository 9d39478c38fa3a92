/*
 * Works out each particle anew at every draw from its index, its age and the seed. Play restarts
 * the whole family, Restart sets one system's clock and a new seed, and Draw finds which indices
 * can be alive and hands each to DrawParticle. OnAnimate only watches for the end.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/run/random.h"
#include "engine/run/time.h"
#include "engine/scene/binder.h"

namespace tg {

void ParticleSystem::Bind(Binder& bind) {
  Drawable::Bind(bind);
  bind.Field("sprite", sprite);
  bind.Field("loop", loop);
  bind.Field("playOnEnable", playOnEnable);
  bind.Field("alignToPath", alignToPath);
  bind.Field("evenSpread", evenSpread);
  bind.Field("burst", burst);
  bind.Field("rate", rate);
  bind.Field("duration", duration);
  bind.Field("delay", delay);
  bind.Field("direction", direction);
  bind.Field("spread", spread);
  bind.Field("gravity", gravity);
  bind.Field("drag", drag);
  bind.Field("life", life);
  bind.Field("speed", speed);
  bind.Field("startScale", startScale);
  bind.Field("angle", angle);
  bind.Field("spin", spin);
  bind.Field("radius", radius);
  bind.Field("area", area);
  if (const Value* value = bind.Data("endColor")) endColor = value->AsColor();
  scaleOverLife = Curve(bind.Data("scaleOverLife"));
  alphaOverLife = Curve(bind.Data("alphaOverLife"));
}

void ParticleSystem::OnCreate() {
  for (ParticleSystem* member : Self().GetAllInChildren<ParticleSystem>(Search::All)) family.emplace_back(member);
}

void ParticleSystem::OnEnable() {
  playing = false;
  if (playOnEnable) Restart();
}

void ParticleSystem::Play() {
  for (ParticleSystem* member : family) {
    if (member) member->Restart();
  }
}

void ParticleSystem::Restart() {
  playing = true;
  startTime = Time::Now() + delay;
  seed = CosmeticRandom().Bits();
}

bool ParticleSystem::HasParticles() const {
  return playing && Running() && (loop || Time::Now() < startTime + (sprite ? duration + life.y : duration));
}

void ParticleSystem::OnAnimate() {
  if (!playing) return;
  for (const ParticleSystem* member : family) {
    if (member && member->HasParticles()) return;
  }
  // Cleared before the signal, so that a listener may call Play and the new run is kept.
  playing = false;
  stopped.Emit();
}

void ParticleSystem::Draw(Painter& painter) const {
  const double time = Time::Now() - startTime;
  if (!playing || !sprite || time < 0) return;
  const Affine space = painter.state.transform;
  for (int i = 0; i < burst && time < life.y; ++i) DrawParticle(painter, space, i, static_cast<float>(time));
  if (rate <= 0) return;
  // Particle i is born at i / rate. At rate 10, time 2 and a longest life of 0.5, those from 15 to
  // 20 may live; without `loop`, a duration of 1 ends the births at 10, so none are left.
  const int oldest = static_cast<int>(std::ceil(std::max(time - life.y, 0.0) * rate));
  const int youngest = static_cast<int>((loop ? time : std::min<double>(time, duration)) * rate);
  for (int i = oldest; i <= youngest; ++i) {
    // Numbered after the burst, so that the two kinds do not share seeds.
    DrawParticle(painter, space, burst + i, static_cast<float>(time - i / double{rate}));
  }
}

void ParticleSystem::DrawParticle(Painter& painter, const Affine& space, int index, float age) const {
  // The same index gives the same draws in each frame, as long as neither their order nor their
  // number depends on age.
  RandomStream random(RandomStream(seed + static_cast<unsigned>(index)).Bits());
  const auto pick = [&random](Vec2 range) { return random.Range(range.x, range.y); };
  const float share = age / pick(life);
  // Written this way round so that 0 / 0, a newborn with no life, is dropped too.
  if (!(share < 1)) return;

  const float across = evenSpread && index < burst ? (index + 0.5f) / burst : random.Value();
  const Vec2 heading = Rotated({1, 0}, direction + spread * (across - 0.5f));
  Vec2 position = heading * pick(radius);
  position.x += area.x * (random.Value() - 0.5f);
  position.y += area.y * (random.Value() - 0.5f);
  const Vec2 launch = heading * pick(speed);
  // Drag lets the launch speed decay, and the path is its integral: at drag 2 and age 0.5, 0.32 of
  // the launch instead of 0.5. Drag 0 would divide by zero, so it has its own case.
  const float slowed = std::exp(-drag * age);
  position += launch * (drag > 0 ? (1 - slowed) / drag : age) - Vec2(0, gravity * age * age / 2);

  float turn = pick(angle);
  turn += pick(spin) * age;
  if (alignToPath) {
    // The small push along the heading gives a direction even at zero velocity.
    const Vec2 velocity = launch * slowed - Vec2(0, gravity * age) + heading * 1e-3f;
    turn += Degrees(std::atan2(velocity.y, velocity.x));
  }
  const Vec2 scale = pick(startScale) * (scaleOverLife.Empty() ? Vec2(1) : scaleOverLife.At(share));
  Color tint = endColor ? Lerp(color, *endColor, share) : color;
  // Without a curve the alpha holds until share 0.6, then fades evenly to nothing.
  tint.a *= alphaOverLife.Empty() ? std::min(1.0f, (1 - share) * 2.5f) : alphaOverLife.At(share).x;

  painter.state.transform = space * Affine::From(position, turn, scale);
  painter.Picture(*sprite, sprite->Bounds(), tint);
}

}  // namespace tg
