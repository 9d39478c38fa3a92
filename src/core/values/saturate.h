#pragma once

#include <climits>
#include <cstdint>

namespace tg {

// The nearest number that an int can hold. Counts go through this, so that they stop at the top instead of wrapping.
constexpr int Saturate(std::int64_t value) {
  return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}
constexpr int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }
constexpr int SaturatingMultiply(int a, int b) { return Saturate(std::int64_t{a} * b); }

// Drops the fraction. What is not a number gives 0.
constexpr int SaturateReal(double value) {
  return value >= INT_MAX ? INT_MAX : value <= INT_MIN ? INT_MIN : value == value ? static_cast<int>(value) : 0;
}

}  // namespace tg
