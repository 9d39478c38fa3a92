#pragma once

#include "engine/base/color.h"
#include "engine/scene/object.h"
#include "engine/tweens/tween.h"

// The everyday tweens. Each is owned by the object or component that it changes, and positions are local.
namespace tg::tween {

Tween MoveTo(Object& object, Vec2 to, float seconds);
Tween MoveTo(Object& object, Vec3 to, float seconds);
Tween MoveX(Object& object, float to, float seconds);
Tween MoveY(Object& object, float to, float seconds);
Tween ScaleTo(Object& object, Vec2 to, float seconds);
Tween ScaleTo(Object& object, float to, float seconds);
Tween RotateTo(Object& object, float degrees, float seconds);  // Through every degree between, not the short way.
Tween SizeTo(Object& object, Vec2 to, float seconds);

// Changes any value that can be read and set.
template <class T, class Get, class Set>
Tween Property(const Lifetime& owner, T to, float seconds, Get get, Set set) {
  return Make(owner, seconds, [=]() -> Setter {
    return [=, from = static_cast<T>(get())](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
  });
}

// For a drawable or a canvas group.
template <class T>
Tween FadeTo(T& target, float alpha, float seconds) {
  return Property(
      target, alpha, seconds, [&target] { return target.Alpha(); }, [&target](float value) { target.SetAlpha(value); });
}

template <class T>
Tween ColorTo(T& drawable, Color to, float seconds) {
  return Property(
      drawable, to, seconds, [&drawable] { return drawable.color; },
      [&drawable](Color value) { drawable.color = value; });
}

template <class T>
Tween FillTo(T& image, float amount, float seconds) {
  return Property(
      image, amount, seconds, [&image] { return image.fillAmount; },
      [&image](float value) { image.fillAmount = value; });
}

}  // namespace tg::tween
