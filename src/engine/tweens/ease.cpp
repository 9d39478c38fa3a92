/*
 * Turns the share of time passed into the share of the way covered. The In curves are written out,
 * and most Out and InOut curves are made from them by mirroring, so a change to an In curve
 * changes its relatives too.
 */
#include "engine/tweens/ease.h"

#include "engine/base/math.h"

namespace tg {
namespace {

float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
float InExpo(float t) { return std::exp2(10 * (t - 1)); }
float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;  // Ten per cent.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// The same curve turned half round: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

// A fall and three bounces, each half as long and a quarter as high as the arc before it.
float OutBounce(float t) {
  // The fall is 1 wide and the bounces 1, 0.5 and 0.25, which makes 2.75. Neighbouring arcs are
  // both 1 where they meet, so nothing jumps.
  const float x = t * 2.75f;
  const auto arc = [x](float middle, float half) { return 1 - half * half + (x - middle) * (x - middle); };
  return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

}  // namespace

float Eased(Ease ease, float t) {
  // Some curves miss their ends, as InExpo does with 2^-10 at 0, so both are pinned here. Step
  // reaches 1 only through this.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // clang-format off
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::Step: return 0;
    case Ease::InSine: return InSine(t);
    case Ease::OutSine: return Out(InSine, t);
    case Ease::InOutSine: return InOut(InSine, t);
    case Ease::InQuad: return InQuad(t);
    case Ease::OutQuad: return Out(InQuad, t);
    case Ease::InOutQuad: return InOut(InQuad, t);
    case Ease::InCubic: return InCubic(t);
    case Ease::OutCubic: return Out(InCubic, t);
    case Ease::InOutCubic: return InOut(InCubic, t);
    case Ease::InQuart: return InQuart(t);
    case Ease::OutQuart: return Out(InQuart, t);
    case Ease::InExpo: return InExpo(t);
    case Ease::OutExpo: return Out(InExpo, t);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return Out(InBack, t);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * kPi * 20 / 3);
    case Ease::OutBounce: return OutBounce(t);
  }
  // clang-format on
  return t;
}

}  // namespace tg
