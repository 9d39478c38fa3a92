#pragma once

#include "core/values/big_int.h"

namespace tg {

// Amounts as text, and amounts scaled by fractions. The parsers throw a std::invalid_argument for a text that is not a
// number of their kind; the decimal mark is always ".".
class NumberUtils {
 public:
  static BigInt LocalBigNumParse(std::string_view text);
  static float LocalFloatParse(std::string_view text);

  // 999, 1k, 12.3k, 1.5m, then b, t and aa to az. Beyond that the number before "az" grows longer.
  static std::string BigIntegerToShowString(const BigInt& amount);
  // The largest amount that the suffixes are enough for, 999.9az: 93 nines.
  static const BigInt& LargestShownAmount();
  // The same for an amount that a table keeps in digits.
  static std::string DigitsToShowString(std::string_view digits) {
    return BigIntegerToShowString(LocalBigNumParse(digits));
  }
  // The amount exactly as shown: "1.2m" is 1200000.
  static BigInt ShowStringToBigInteger(std::string_view text);
  // A saved amount, in digits or as shown; nothing for a text that is no amount. Parsing takes time that grows with the
  // square of a number's length, and a save may hold any text, so one longer than a sign and the digits of the largest
  // amount shown is judged before any of it is parsed: a run of more digits, leading zeros aside, is one past that
  // amount and keeps its sign, and any other such text is no amount.
  static std::optional<BigInt> ParseSavedAmount(std::string_view text);

  // The factor is taken with four decimals, rounded up, and the product is truncated.
  static BigInt BigIntegerMultiplyFloat(const BigInt& amount, float factor);
  // a / b with four decimals, truncated.
  static float BigIntegerDivision(const BigInt& a, const BigInt& b);

  // 65 is "1:05".
  static std::string GetMinuteBySecond(int seconds);
};

}  // namespace tg
