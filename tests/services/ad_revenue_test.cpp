/*
 * Checks how ad prices are read and how impressions become events, watching both the fixture's
 * sent list and an SDK that records what it is given.
 */
#include "services/ads/ad_revenue.h"

#include "engine/prefs/prefs.h"
#include "services/sdk/reporting_sdks.h"
#include "services/service_test.h"

namespace tg {
namespace {

using testing::StartsWith;

TEST(AdPrice, IsReadHoweverItIsSpelled) {
  // A comma stands for the decimal point, brackets or a trailing minus make a price negative, and
  // what cannot be read gives 0.
  const std::pair<ParamValue, float> cases[] = {{"$1,5", 1.5f}, {" 2e1 ", 20}, {"(3)", -3}, {"4-", -4},     {2.5, 2.5f},
                                                {7, 7},         {{}, 0},       {"nan", 0},  {"1,000.5", 0}, {"", 0}};
  for (const auto& [value, price] : cases) EXPECT_EQ(ObjectToFloat(value), price) << ParamText(value);
}

using AdRevenueTest = ServiceTest;

TEST_F(AdRevenueTest, PlausiblePricesAreReportedAndAddUpToCents) {
  struct Sdk : MobileAnalyticsSdk {
    void LogEvent(const std::string& name, const Params& params) override {
      events.push_back(name + " " + ToJson(params));
    }
    std::vector<std::string> events;
  };
  const auto sdk = std::make_shared<Sdk>();
  Provide<MobileAnalyticsSdk>(sdk);
  StartServices();
  sent.clear();

  ReportImpression({{"ecpm", 200}}, "Banner");
  EXPECT_TRUE(sent.empty() && sdk->events.empty());

  ReportImpression({{"ecpm", ""}}, "");
  // An ecpm is paid per thousand, so $3,0 is 0.003 each. Three make 0.009, and the fourth reaches
  // 0.012, over a cent, which brings the one total.
  for (int i = 0; i < 4; ++i) {
    ReportImpression({{"ecpm", "$3,0"}, {"adSourceName", "net"}, {"isBiddingNetwork", i > 0}}, "Banner");
  }
  EXPECT_THAT(sent.at(0), StartsWith(R"(ads_revenue {"revenue":0.0,"adzcode":"",)"));
  EXPECT_THAT(sent.at(1), StartsWith(R"(ads_revenue {"currency":"$3,0","revenue":0.003,"adzcode":"Banner",)"));
  // Two for each of the five impressions, and the total.
  ASSERT_EQ(sdk->events.size(), 11u);
  EXPECT_THAT(sdk->events[3], testing::HasSubstr(R"("ad_unit_name":"net","currency":"USD","value":0.003})"));
  EXPECT_THAT(sdk->events[5], testing::HasSubstr(R"("ad_unit_name":"Bidding")"));
  EXPECT_EQ(sdk->events[10], R"(Total_Ads_Revenue_001 {"currency":"USD","value":0.012})");
  // The default of -1 tells a sum reset to 0 from one that was never saved.
  EXPECT_EQ(Prefs::GetFloat("ads_revenue", -1), 0);
}

}  // namespace
}  // namespace tg
