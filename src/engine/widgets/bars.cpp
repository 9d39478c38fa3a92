/*
 * UpdateBar and SetFill record ratios and moments, and Draw works out fading, swelling and the
 * shrinking pale stretch from the time passed since those moments.
 */
#include "engine/widgets/bars.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/run/time.h"
#include "engine/scene/binder.h"
#include "engine/tweens/ease.h"

namespace tg {
namespace {

constexpr float kRim = 6, kFadeSeconds = 0.25f, kBumpSeconds = 0.15f, kLossSeconds = 0.45f;

// Negative for a moment still to come, which Draw uses to get the time left.
float Since(double moment) { return static_cast<float>(Time::Now() - moment); }

}  // namespace

void UnitBar::Bind(Binder& bind) {
  Drawable::Bind(bind);
  bind.Field("backSprite", backSprite);
  bind.Field("fillSprite", fillSprite);
  bind.Field("barColor", barColor);
  bind.Field("barSize", barSize);
  bind.Field("barOffset", offset);
  bind.Field("displayTime", displayTime);
  bind.Field("alwaysVisible", alwaysVisible);
}

void UnitBar::Initialize() {
  SetFill(1);
  shownUntil = 0;
  // Further back than a bump lasts, so that a fresh bar does not start swollen.
  bumpedAt = -1;
}

void UnitBar::UpdateBar(float value, float min, float max, bool show, bool bump) {
  const float ratio = max > min ? std::clamp((value - min) / (max - min), 0.0f, 1.0f) : 0;
  if (ratio != fill) {
    // The stretch goes on from where the previous one has shrunk to, so quick losses run together;
    // this has to be read before `lostAt` and `fill` change. After a gain the new ratio is the
    // larger, and no stretch is left.
    lostFrom = bump ? std::max(LostEdge(), ratio) : ratio;
    lostAt = Time::Now();
    fill = ratio;
  }
  if (show) shownUntil = Time::Now() + displayTime;
  if (bump) bumpedAt = Time::Now();
}

bool UnitBar::Visible() const { return alwaysVisible || Time::Now() < shownUntil; }

float UnitBar::LostEdge() const { return Lerp(lostFrom, fill, Eased(Ease::InQuad, Since(lostAt) / kLossSeconds)); }

void UnitBar::Draw(Painter& painter) const {
  if (!Visible() || !backSprite || !fillSprite) return;
  // Fades over the last quarter of a second: with 0.1 s left, alpha is 0.1 / 0.25 = 0.4.
  const float alpha = alwaysVisible ? 1 : std::min(1.0f, -Since(shownUntil) / kFadeSeconds);
  const float swell = 1 + 0.15f * (1 - Eased(Ease::OutQuad, Since(bumpedAt) / kBumpSeconds));
  painter.state.transform = painter.state.transform * Affine::From(offset * kPixelsPerUnit, 0, Vec2(swell));

  // Half the size less the rim: a 140 by 24 bar gives 64 by 6, and a ratio of 0.5 fills from -64
  // to 0.
  const Vec2 inner = barSize / 2.0f - kRim;
  const auto drawUpTo = [&](float ratio, Color tint) {
    if (ratio > 0)
      painter.Sliced(*fillSprite, {-inner, {Lerp(-inner.x, inner.x, ratio), inner.y}}, tint.WithAlpha(alpha));
  };
  painter.Sliced(*backSprite, {-barSize / 2.0f, barSize / 2.0f}, kWhite.WithAlpha(alpha));
  if (LostEdge() > fill) drawUpTo(LostEdge(), kWhite);
  drawUpTo(fill, BarColor());
}

Color EnergyBar::BarColor() const {
  constexpr Color kGlow{1, 0.95f, 0.5f, 1};
  // The share of gold swings between 0.2 and 1.
  return glowing ? Lerp(barColor, kGlow, 0.6f + 0.4f * static_cast<float>(std::sin(Time::Now() * 14))) : barColor;
}

}  // namespace tg
