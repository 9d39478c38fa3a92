/*
 * Does the work that the inline operators hand over when an operand or a result does not fit 64
 * bits. Operands are widened to Digits, and each result returns through Wide::Hold, which alone
 * decides how it is stored.
 */
#include "core/values/big_int.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <ostream>
#include <stdexcept>

#include "core/values/saturate.h"

namespace tg {

using Digits = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

struct BigInt::Wide {
  static Digits Of(const BigInt& number) { return number.wide ? number.wide->value : Digits(number.small); }

  static BigInt Hold(Digits value) {
    // Anything that fits goes back to the small form, and Compare and ToInt rely on it: 2^63 - 1
    // is held in place, 2^63 is wide.
    if (value >= INT64_MIN && value <= INT64_MAX) return value.convert_to<std::int64_t>();
    BigInt number;
    number.wide = std::make_shared<Wide>(Wide{std::move(value)});
    return number;
  }

  Digits value;
};

// The library's own reader would take "0123" for octal and "0x1f" for hexadecimal.
std::optional<BigInt> BigInt::Parse(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  if (text.empty() || text.find_first_not_of("0123456789") != text.npos) return std::nullopt;

  // Both the group, below 10^18, and its scale, at most 10^18, fit 64 bits; 19 digits could
  // overflow.
  constexpr std::size_t kGroupDigits = 18;
  BigInt number;
  for (std::size_t at = 0; at < text.size(); at += kGroupDigits) {
    std::int64_t group = 0, scale = 1;
    for (const char digit : text.substr(at, kGroupDigits)) {
      group = group * 10 + (digit - '0');
      scale *= 10;
    }
    // Twenty digits take two rounds: the first 18 as they are, then that number times 100 plus the
    // last two.
    number = number * scale + group;
  }
  return negative ? -number : number;
}

BigInt BigInt::Pow(const BigInt& base, unsigned exponent) { return Wide::Hold(pow(Wide::Of(base), exponent)); }

std::string BigInt::ToString() const { return wide ? wide->value.str() : std::to_string(small); }

// A wide value lies beyond 64 bits, so its sign alone picks the limit.
int BigInt::ToInt() const { return !wide ? Saturate(small) : wide->value < 0 ? INT_MIN : INT_MAX; }

double BigInt::ToDouble() const { return wide ? wide->value.convert_to<double>() : static_cast<double>(small); }

BigInt BigInt::Compute(const BigInt& a, char operation, const BigInt& b) {
  const Digits x = Wide::Of(a), y = Wide::Of(b);
  if (operation == '+') return Wide::Hold(x + y);
  if (operation == '-') return Wide::Hold(x - y);
  if (operation == '*') return Wide::Hold(x * y);
  // Divisors of 0 or less come here even when small, which catches zero and lets INT64_MIN / -1
  // become a wide 2^63.
  if (y == 0) throw std::domain_error("an amount was divided by zero");
  return Wide::Hold(operation == '/' ? x / y : x % y);
}

int BigInt::Compare(const BigInt& a, const BigInt& b) {
  if (a.wide && b.wide) return a.wide->value.compare(b.wide->value);
  // At least one side has to be wide. It lies beyond every small value, so its sign decides,
  // reversed when it is b.
  return a.wide ? a.wide->value.sign() : -b.wide->value.sign();
}

std::ostream& operator<<(std::ostream& stream, const BigInt& value) { return stream << value.ToString(); }

}  // namespace tg
