#include "engine/scene/object.h"

namespace tg {

void Object::SetLocalPosition(Vec3 position) {
  SetAnchoredPosition(Vec2(position) - AnchorPoint());
  SetLocalZ(position.z);
}

void Object::SetPosition(Vec2 position) {
  SetLocalPosition(parent ? parent->World().Inverse().Point(position) : position);
}

void Object::SetPosition(Vec3 position) {
  SetPosition(Vec2(position));
  SetLocalZ(position.z - (parent ? parent->Placed().depth : 0));
}

void Object::SetAnchors(Vec2 min, Vec2 max) {
  Change(anchorMin, min);
  Change(anchorMax, max);
}

void Object::SetOffsetMin(Vec2 value) {
  const Vec2 shift = value - OffsetMin();
  SetExtraSize(extraSize - shift);
  SetAnchoredPosition(anchoredPosition + shift * (1.0f - pivot));
}

Vec2 Object::AnchorSpan() const { return parent ? (anchorMax - anchorMin) * parent->Size() : Vec2(); }

// The point of the parent's space that the anchored position counts from.
Vec2 Object::AnchorPoint() const {
  return parent ? (anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot) * parent->Size() : Vec2();
}

void Object::Place() const {
  placement = {Affine::From(AnchorPoint() + anchoredPosition, rotation, scale), AnchorSpan() + extraSize, depth,
               interfaceRoot};
  if (parent) {
    const Placement& above = parent->Placed();
    placement.world = above.world * placement.world;
    placement.depth += above.depth;
    placement.inInterface |= above.inInterface;
  }
  stale = false;
}

// Whatever is below a stale object is stale already, since placing an object places its parents first.
void Object::MarkStale() {
  if (stale) return;
  stale = true;
  for (Object* child : children) child->MarkStale();
}

}  // namespace tg
