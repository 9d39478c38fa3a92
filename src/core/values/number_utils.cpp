/*
 * Converts large amounts to and from text and multiplies or divides them by way of scaled
 * integers. Writing and reading share the suffix table, in which the index is the power of 1000:
 * "m" at index 2 stands for 1000 squared. Reading a saved amount first bounds the length of the
 * text, then uses the same reader as shown amounts and turns its exception into an empty result.
 */
#include "core/values/number_utils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "core/values/saturate.h"
#include "engine/base/parsing.h"
#include "engine/run/log.h"

namespace tg {
namespace {

// The suffix of each power of 1000.
constexpr std::array<std::string_view, 31> currencyUnit = {
    "",   "k",  "m",  "b",  "t",  "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "ai", "aj", "ak",
    "al", "am", "an", "ao", "ap", "aq", "ar", "as", "at", "au", "av", "aw", "ax", "ay", "az"};

// Fractions enter the integer arithmetic as ten-thousandths: 1.25 becomes 12500.
constexpr int kScale = 10000;
constexpr std::size_t kShownDigits = 3 * currencyUnit.size();  // Of the largest amount shown.

void WarnOfSize() { Log::Warning("大数乘法超过限定位数!"); }

template <class T>
T Require(std::optional<T> number, std::string_view text) {
  if (!number) throw std::invalid_argument(fmt::format("'{}' is not a number", text));
  return std::move(*number);
}

// The number before a suffix, times 1000. A long one, as beyond the last suffix, would lose digits in a float.
BigInt Thousandths(const std::string& mantissa) {
  constexpr std::size_t kMostFloatDigits = 4;
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  if (point > kMostFloatDigits) {
    // The decimals are padded to at least three, and the surplus is divided away below: "12345.6"
    // becomes 12345600, and "12345.6789" becomes 123456789 / 10 = 12345678. A text that BigInt
    // cannot parse falls through to the float parser, which may throw.
    std::string decimals = mantissa.substr(std::min(point + 1, mantissa.size()));
    decimals.resize(std::max<std::size_t>(decimals.size(), 3), '0');
    if (const auto exact = BigInt::Parse(mantissa.substr(0, point) + decimals)) {
      return *exact / BigInt::Pow(10, decimals.size() - 3);
    }
  }
  // Rounding comes first because SaturateReal drops the fraction: a product just under 1200 would
  // otherwise become 1199.
  return SaturateReal(std::nearbyint(NumberUtils::LocalFloatParse(mantissa) * 1000.0f));
}

}  // namespace

BigInt NumberUtils::LocalBigNumParse(std::string_view text) { return Require(BigInt::Parse(text), text); }

float NumberUtils::LocalFloatParse(std::string_view text) { return Require(ParseNumber<float>(text), text); }

const BigInt& NumberUtils::LargestShownAmount() {
  static const BigInt largest = BigInt::Pow(1000, currencyUnit.size()) - 1;
  return largest;
}

std::string NumberUtils::BigIntegerToShowString(const BigInt& amount) {
  // The sign is taken off first, so that the length below counts digits only.
  if (amount < 0) return "-" + BigIntegerToShowString(-amount);
  std::string digits = amount.ToString();
  const std::size_t unit = std::min((digits.size() - 1) / 3, currencyUnit.size() - 1);
  if (unit == 0) return digits;

  // Keeps three digits more than the unit needs, to round to one decimal. For 1234567 the unit is
  // 2, "1234" is left, and (1234 + 50) / 100 = 12 becomes "1.2m". For 12000 the result 120 loses
  // its final zero and gives "12k".
  digits.resize(digits.size() - 3 * (unit - 1));
  std::string text = ((LocalBigNumParse(digits) + 50) / 100).ToString();
  if (text.ends_with('0')) {
    text.pop_back();
  } else {
    text.insert(text.size() - 1, ".");
  }
  return text.append(currencyUnit[unit]);
}

BigInt NumberUtils::ShowStringToBigInteger(std::string_view shown) {
  std::string text(shown);
  for (char& c : text) c = c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
  // Goes from the last suffix down, because "ab" contains "b" and would be taken for billions if
  // the single letters came first. Index 0 must stay out: the empty suffix is found in every text,
  // and the erasing loop would not end.
  for (unsigned unit = currencyUnit.size() - 1; unit > 0; --unit) {
    const std::string_view suffix = currencyUnit[unit];
    if (text.find(suffix) == text.npos) continue;
    for (std::size_t at; (at = text.find(suffix)) != text.npos;) text.erase(at, suffix.size());
    // Thousandths already holds one factor of 1000, hence the lower power: "1.2m" is 1200 * 1000.
    return Thousandths(text) * BigInt::Pow(1000, unit - 1);
  }
  return LocalBigNumParse(text);
}

std::optional<BigInt> NumberUtils::ParseSavedAmount(std::string_view text) {
  if (text.size() > kShownDigits + 1) {
    const bool negative = text.starts_with('-');
    std::string_view digits = text.substr(negative || text.starts_with('+') ? 1 : 0);
    // For a run of zeros alone nothing is found, and the min removes the whole run. The empty rest
    // then stands for zero.
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.find_first_not_of("0123456789") != digits.npos) return std::nullopt;
    // Parse gets only a non-empty run of at most 93 digits here, so its result is used without a
    // test.
    const BigInt amount = digits.size() > kShownDigits ? LargestShownAmount() + 1
                          : digits.empty()             ? BigInt()
                                                       : *BigInt::Parse(digits);
    return negative ? -amount : amount;
  }
  try {
    return ShowStringToBigInteger(text);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

BigInt NumberUtils::BigIntegerMultiplyFloat(const BigInt& amount, float factor) {
  // The warning does not stop the product. The scaled factor itself stops at INT_MAX, so factors
  // above about 214748 all act alike.
  if (factor > kScale) WarnOfSize();
  // In single precision on purpose: 0.3 scales to 3000 there, and would round up to 3001 in double.
  return amount * SaturateReal(std::ceil(factor * float{kScale})) / kScale;
}

float NumberUtils::BigIntegerDivision(const BigInt& a, const BigInt& b) {
  if (a > b * kScale) WarnOfSize();
  // Scaling before the division saves the decimals: 1 / 3 becomes 10000 / 3 = 3333, then 0.3333.
  return static_cast<float>((a * kScale / b).ToInt()) / kScale;
}

// Minutes are not carried into hours: 3725 is "62:05".
std::string NumberUtils::GetMinuteBySecond(int seconds) { return fmt::format("{}:{:02}", seconds / 60, seconds % 60); }

}  // namespace tg
