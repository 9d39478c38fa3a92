#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace tg {

// A bar that floats over a unit. It shows for a while when told to, or always. Its movements are functions of the time
// since the last change, so it has no step of its own.
class UnitBar : public Drawable {
 public:
  void Bind(Binder& bind) override;

  // Hides it and forgets the last change.
  void Initialize();
  // With `show` it appears for its display time; with `bump` it swells for a moment.
  void UpdateBar(float value, float min, float max, bool show, bool bump = false);
  // At once, without the pale stretch that marks what was just lost.
  void SetFill(float ratio) { fill = lostFrom = ratio; }
  float Fill() const { return fill; }
  bool Visible() const;

  bool alwaysVisible = false;
  Vec2 offset{0, 3};  // In the object's own units.

 protected:
  void Draw(Painter& painter) const override;
  virtual Color BarColor() const { return barColor; }

  Color barColor;

 private:
  float LostEdge() const;

  SpritePtr backSprite, fillSprite;
  Vec2 barSize{140, 24};
  float displayTime = 2;
  float fill = 1, lostFrom = 1;
  double shownUntil = 0, lostAt = 0, bumpedAt = -1;
};

// A fighter's health. It is a class of its own so that a hero's two bars can be told apart.
class HealthBar final : public UnitBar {};

// The hero's energy. While it glows, its colour pulses towards gold.
class EnergyBar final : public UnitBar {
 public:
  void SetGlow(bool on) { glowing = on; }

 private:
  Color BarColor() const override;

  bool glowing = false;
};

}  // namespace tg
