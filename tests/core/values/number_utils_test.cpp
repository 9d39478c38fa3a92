/*
 * Checks whole numbers of any size and the texts that players see or that are saved for them.
 * BigInt comes first, since the amounts of the later tests are built on it. Showing an amount
 * loses digits, so those tests state both the text and the value that the text reads back as. The
 * last ones cover scaling by a float and the random spread of damage.
 */
#include "core/values/number_utils.h"

#include "core/values/game_utils.h"
#include "support/run_test.h"

namespace tg {
namespace {

using NumberUtilsTest = RunTest;

BigInt Ten(unsigned exponent) { return BigInt::Pow(10, exponent); }

TEST(BigIntTest, CrossesSixtyFourBitsBothWays) {
  const BigInt max = INT64_MAX, min = INT64_MIN;
  EXPECT_EQ((max + 1).ToString(), "9223372036854775808");
  EXPECT_EQ((min - 1).ToString(), "-9223372036854775809");
  // The negative of INT64_MIN does not fit into 64 bits, nor does its quotient by -1 below, so
  // both must leave the 64-bit range instead of wrapping.
  EXPECT_EQ(-min, max + 1);
  EXPECT_EQ(min / -1, max + 1);
  EXPECT_EQ(max * max / max, max);
  EXPECT_EQ(max + 1 - 1, max);
  // The remainder takes the sign of the dividend, as with built-in integers.
  EXPECT_EQ((-Ten(30) - 7) % 10, -7);
  EXPECT_TRUE(-Ten(31) < -Ten(30) && -Ten(30) < min && min < 0 && max < Ten(30) && Ten(30) < Ten(31));
  // ToInt stops at the nearer end of int instead of cutting off high bits.
  EXPECT_EQ((-Ten(30)).ToInt(), INT_MIN);
  EXPECT_EQ(Ten(10).ToInt(), INT_MAX);
  EXPECT_THROW(max / 0, std::domain_error);
}

TEST(BigIntTest, ParsesDecimalDigitsOnly) {
  EXPECT_EQ(BigInt::Parse("0123"), 123);
  EXPECT_EQ(BigInt::Parse("+5"), 5);
  EXPECT_EQ(BigInt::Parse("-1" + std::string(39, '0') + "7"), -Ten(40) - 7);
  for (const char* text : {"", "-", "0x1f", "1.5", "1e3", "1,000", "--1"}) EXPECT_FALSE(BigInt::Parse(text)) << text;
}

TEST_F(NumberUtilsTest, ShowsAmountsAndGrantsWhatItShowed) {
  // One decimal is kept and rounded: 12360 is 12.36k, shows as 12.4k and reads back as 12400.
  // Rounding does not move on to the next unit, hence 1000k. After t come aa for 10^15, ab for
  // 10^18 and so on to az for 10^90, above which the digits before the unit just grow.
  const struct {
    BigInt amount;
    const char* shown;
    BigInt granted;
  } cases[] = {
      {0, "0", 0},
      {999, "999", 999},
      {1000, "1k", 1000},
      {12345, "12.3k", 12300},
      {12360, "12.4k", 12400},
      {100000, "100k", 100000},
      {999999, "1000k", 1000000},
      {1234567, "1.2m", 1200000},
      {-1500, "-1.5k", -1500},
      {Ten(12), "1t", Ten(12)},
      {Ten(14) * 12, "1.2aa", Ten(14) * 12},
      {Ten(18), "1ab", Ten(18)},
      {Ten(44) * 9999, "999.9ak", Ten(44) * 9999},
      {Ten(90), "1az", Ten(90)},
      {Ten(110) + Ten(89) * 7 + 5, "100000000000000000000.7az", Ten(110) + Ten(89) * 7},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberUtils::BigIntegerToShowString(c.amount), c.shown);
    EXPECT_EQ(NumberUtils::ShowStringToBigInteger(c.shown), c.granted);
  }
  EXPECT_EQ(NumberUtils::ShowStringToBigInteger("0.5K"), 500);
  for (const char* text : {"", "1.5", "k", "1.2.3k", "infk"}) {
    EXPECT_THROW(NumberUtils::ShowStringToBigInteger(text), std::invalid_argument) << text;
  }
}

// A million sevens would parse to their own value: that they do not shows that they were never parsed.
TEST_F(NumberUtilsTest, ASavedAmountTooLongToShowIsJudgedBeforeItIsParsed) {
  const BigInt largest = NumberUtils::LargestShownAmount();
  const std::string sevens(1'000'000, '7'), zeros(1'000'000, '0');
  // An amount with more digits than can be shown comes back as one beyond the largest, with its
  // sign. Leading zeros do not count as digits, so a million of them before 42 still give 42, but
  // they do not excuse a text that is no amount.
  const std::pair<std::string, std::optional<BigInt>> cases[] = {
      {"1.5k", 1500},
      {"-12", -12},
      {std::string(93, '9'), largest},
      {sevens, largest + 1},
      {"-" + sevens, -largest - 1},
      {"+" + zeros + "42", 42},
      {"-" + zeros, 0},
      {sevens + "k", std::nullopt},
      {zeros + "1.5", std::nullopt},
      {"lots", std::nullopt},
  };
  // Not EXPECT_EQ, which would print a million digits.
  for (const auto& [text, amount] : cases)
    EXPECT_TRUE(NumberUtils::ParseSavedAmount(text) == amount) << text.substr(0, 20);
}

TEST_F(NumberUtilsTest, ScalesWithFourDecimals) {
  const struct {
    int amount;
    float factor;
    int product;
  } cases[] = {{100, 0.95f, 95}, {10000, 0.3f, 3000}, {10000, 0.33333f, 3334}, {-7, 0.5f, -3}, {10000, 1e9f, INT_MAX}};
  for (const auto& c : cases) EXPECT_EQ(NumberUtils::BigIntegerMultiplyFloat(c.amount, c.factor), c.product);
  EXPECT_TRUE(TakeLog("大数乘法超过限定位数!"));

  // The quotient is cut after four decimals, not rounded to 0.6667.
  EXPECT_EQ(NumberUtils::BigIntegerDivision(Ten(40) * 2, Ten(40) * 3), 0.6666f);
  EXPECT_GT(NumberUtils::BigIntegerDivision(Ten(40), 1), 214748);
  EXPECT_EQ(NumberUtils::GetMinuteBySecond(3605), "60:05");
}

TEST_F(NumberUtilsTest, DamageSpreadsByFivePerCentAndIsCriticalAsOftenAsAsked) {
  int critical = 0;
  for (int i = 0; i < 1000; ++i) {
    const int damage = GameUtils::GetRealDamage(1000, 2, 0.25f).ToInt();
    // A plain hit lies within 950 to 1050 and a doubled one within 1900 to 2100, so 1500 tells
    // them apart.
    critical += damage > 1500;
    ASSERT_NEAR(damage > 1500 ? damage / 2 : damage, 1000, 50);
  }
  // For 1000 independent draws at 0.25 the standard deviation is about 13.7, so the margin of 50
  // is more than three and a half of them.
  EXPECT_NEAR(critical, 250, 50);
}

}  // namespace
}  // namespace tg
