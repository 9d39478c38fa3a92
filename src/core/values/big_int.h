#pragma once

#include <fmt/core.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tg {

// A whole number of any size: every coin amount, price, health and damage. One that fits 64 bits is held in place and
// costs about what a plain integer does; copies of a larger one share its digits. Division truncates toward zero, and
// throws a std::domain_error for a divisor of 0. To scale by a fraction, see NumberUtils.
class BigInt {
 public:
  BigInt() = default;
  template <std::integral T>
  requires(std::signed_integral<T> || sizeof(T) < sizeof(std::int64_t)) BigInt(T value) : small(value) {}

  // Decimal digits with an optional sign, and nothing else.
  static std::optional<BigInt> Parse(std::string_view text);
  static BigInt Pow(const BigInt& base, unsigned exponent);

  std::string ToString() const;
  int ToInt() const;  // The nearest that an int can hold.
  double ToDouble() const;

  friend BigInt operator+(const BigInt& a, const BigInt& b) {
    std::int64_t sum;
    return a.wide || b.wide || __builtin_add_overflow(a.small, b.small, &sum) ? Compute(a, '+', b) : sum;
  }
  friend BigInt operator-(const BigInt& a, const BigInt& b) {
    std::int64_t difference;
    return a.wide || b.wide || __builtin_sub_overflow(a.small, b.small, &difference) ? Compute(a, '-', b) : difference;
  }
  friend BigInt operator*(const BigInt& a, const BigInt& b) {
    std::int64_t product;
    return a.wide || b.wide || __builtin_mul_overflow(a.small, b.small, &product) ? Compute(a, '*', b) : product;
  }
  friend BigInt operator/(const BigInt& a, const BigInt& b) {
    return a.wide || b.wide || b.small <= 0 ? Compute(a, '/', b) : a.small / b.small;
  }
  friend BigInt operator%(const BigInt& a, const BigInt& b) {
    return a.wide || b.wide || b.small <= 0 ? Compute(a, '%', b) : a.small % b.small;
  }
  BigInt operator-() const { return BigInt() - *this; }
  BigInt& operator+=(const BigInt& other) { return *this = *this + other; }
  BigInt& operator-=(const BigInt& other) { return *this = *this - other; }
  BigInt& operator*=(const BigInt& other) { return *this = *this * other; }
  BigInt& operator/=(const BigInt& other) { return *this = *this / other; }
  BigInt& operator%=(const BigInt& other) { return *this = *this % other; }

  friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) {
    return a.wide || b.wide ? Compare(a, b) <=> 0 : a.small <=> b.small;
  }
  friend bool operator==(const BigInt& a, const BigInt& b) { return (a <=> b) == 0; }

 private:
  struct Wide;

  static BigInt Compute(const BigInt& a, char operation, const BigInt& b);
  static int Compare(const BigInt& a, const BigInt& b);

  std::int64_t small = 0;
  std::shared_ptr<const Wide> wide;  // Only for a value that `small` cannot hold.
};

std::ostream& operator<<(std::ostream& stream, const BigInt& value);

}  // namespace tg

template <>
struct fmt::formatter<tg::BigInt> {
  constexpr auto parse(format_parse_context& context) { return context.begin(); }
  auto format(const tg::BigInt& value, format_context& context) const {
    return fmt::format_to(context.out(), "{}", value.ToString());
  }
};
