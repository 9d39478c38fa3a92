/*
 * Restarts the run at a chosen moment and zone offset and compares the dates, stamps and intervals
 * derived from them. It also checks that the reader of saved times refuses texts that its writer
 * would not produce.
 */
#include "core/values/time_utils.h"

#include "support/run_test.h"

namespace tg {
namespace {

using TimeUtilsTest = RunTest;

TEST_F(TimeUtilsTest, TheDayAndTheStampFollowTheZoneAndTheUniversalStampDoesNot) {
  // 2025-03-09 23:05:00.75 universal, eight hours behind the device.
  Restart({.startUnixTime = 1741561500.75, .utcOffset = [](double) { return 8 * 3600; }});
  EXPECT_EQ(TimeUtils::GetDateToday(), "2025-3-10");
  EXPECT_EQ(TimeUtils::GetLocalNowTimeString(), "2025-03-10-07-05-00");
  // The .75 rounds up to the next whole second in both stamps, while the interval below keeps the
  // fraction.
  EXPECT_EQ(TimeUtils::GetTimeStamp(), 1741561501);
  EXPECT_EQ(TimeUtils::GetUTCTime(), std::to_string(1741561501 - 8 * 3600));
  EXPECT_EQ(TimeUtils::GetTimeIntervalFromNow("2025-03-10-07-04-00").count(), 60.75);
}

TEST_F(TimeUtilsTest, ReadsOnlyWhatItWouldWrite) {
  EXPECT_EQ(TimeUtils::LocalTimeStringToDateTimeYMD("2024-02-29-23-59-59"), TimeUtils::Date(2024, 2, 29));
  // The first date is real but lacks its leading zeros; 2025 has no 29 February, unlike 2024
  // above.
  for (const char* text : {"", "2025-3-9-9-5-0", "2025-02-29-00-00-00", "2025-13-01-00-00-00", "2025-03-09-24-00-00"}) {
    EXPECT_THROW(TimeUtils::LocalTimeStringToDateTime(text), std::invalid_argument) << text;
  }
}

}  // namespace
}  // namespace tg
