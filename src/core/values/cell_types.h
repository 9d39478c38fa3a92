#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

// What a cell of a sheet can hold, beyond numbers and text.
namespace tg {

using Vec2Int = glm::ivec2;
using Vec3Int = glm::ivec3;

struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Color32&) const = default;
};

// One row of a two-level list.
template <class T>
struct Arr {
  std::vector<T> array;

  bool operator==(const Arr&) const = default;
};

using StringArr = Arr<std::string>;
using IntArr = Arr<int>;
using FloatArr = Arr<float>;
using BoolArr = Arr<bool>;
using Vector2Arr = Arr<Vec2>;
using Vector3Arr = Arr<Vec3>;
using Vector2IntArr = Arr<Vec2Int>;
using Vector3IntArr = Arr<Vec3Int>;
using ColorArr = Arr<Color>;
using Color32Arr = Arr<Color32>;
template <class E>
using EnumArr = Arr<E>;

}  // namespace tg
