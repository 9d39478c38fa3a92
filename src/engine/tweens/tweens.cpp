/*
 * Builds the tweens that move, scale, turn and resize an object, handing Property one function
 * that reads the value and one that writes it. Both hold the object by reference, so it must still
 * exist whenever they are called.
 */
#include "engine/tweens/tweens.h"

namespace tg::tween {
namespace {

// `axis` picks what is read and `set` what is written, so the two must name the same axis, as 0
// and SetLocalX do.
Tween MoveAxis(Object& object, float to, float seconds, int axis, void (Object::*set)(float)) {
  return Property(
      object, to, seconds, [&object, axis] { return object.LocalPosition()[axis]; },
      [&object, set](float value) { (object.*set)(value); });
}

// The type of `to` decides whether SetLocalPosition is called with a Vec2 or a Vec3.
template <class Vector>
Tween Move(Object& object, Vector to, float seconds) {
  return Property(
      object, to, seconds, [&object] { return object.LocalPosition(); },
      [&object](Vector value) { object.SetLocalPosition(value); });
}

}  // namespace

Tween MoveTo(Object& object, Vec2 to, float seconds) { return Move(object, to, seconds); }
Tween MoveTo(Object& object, Vec3 to, float seconds) { return Move(object, to, seconds); }
Tween MoveX(Object& object, float to, float seconds) { return MoveAxis(object, to, seconds, 0, &Object::SetLocalX); }
Tween MoveY(Object& object, float to, float seconds) { return MoveAxis(object, to, seconds, 1, &Object::SetLocalY); }

Tween ScaleTo(Object& object, Vec2 to, float seconds) {
  return Property(
      object, to, seconds, [&object] { return object.LocalScale(); },
      [&object](Vec2 value) { object.SetLocalScale(value); });
}

Tween ScaleTo(Object& object, float to, float seconds) { return ScaleTo(object, Vec2(to), seconds); }

// The angle is passed on as given: 370 is not turned into 10 here.
Tween RotateTo(Object& object, float degrees, float seconds) {
  return Property(
      object, degrees, seconds, [&object] { return object.LocalRotation(); },
      [&object](float value) { object.SetLocalRotation(value); });
}

Tween SizeTo(Object& object, Vec2 to, float seconds) {
  return Property(
      object, to, seconds, [&object] { return object.Size(); }, [&object](Vec2 value) { object.SetSize(value); });
}

}  // namespace tg::tween
