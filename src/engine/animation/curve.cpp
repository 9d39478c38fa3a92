/*
 * Parses keys into a list ordered by time, which At searches for the two keys around a moment and
 * blends between them.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cctype>

namespace tg {

Curve::Curve(const Value* source) {
  if (!source) return;
  if (source->kind != Value::Kind::List) source->Fail("expected a list of keys");
  for (const Value& key : source->items) {
    Key parsed{key[0].AsFloat(), Vec2(key[1].AsFloat()), Ease::InOutSine};
    const bool eased = std::isalpha(static_cast<unsigned char>(key.items.back().AsText()[0]));
    if (eased) parsed.ease = key.items.back().AsEnum<Ease>();
    // Without the ease, a third item is y: [1, 10, 20] gives (10, 20).
    if (key.items.size() - eased > 2) parsed.value.y = key[2].AsFloat();
    if (!keys.empty() && parsed.time < keys.back().time) key.Fail("keys must be in order of time");
    keys.push_back(parsed);
  }
}

Vec2 Curve::At(float time) const {
  // Finds the first key strictly later, so of two keys at one time the second wins, and the
  // division below is never by zero.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = next[-1];
  if (next == keys.end()) return last.value;
  return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace tg
