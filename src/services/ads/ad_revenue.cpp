/*
 * Turns the price of one ad impression into what it earned and hands the amount on.
 * ReportImpression reads the price through ObjectToFloat, divides it down to a single impression
 * and sends it as a publisher event, then through ReportToMobileAnalytics, and last passes the raw
 * parameters to the revenue reporter. The mobile analytics step also feeds the running total in
 * Prefs, the only state kept between calls.
 */
#include "services/ads/ad_revenue.h"

#include <algorithm>
#include <cmath>

#include "engine/base/parsing.h"
#include "engine/prefs/prefs.h"
#include "engine/run/log.h"
#include "engine/run/run_local.h"
#include "services/analytics/analytics_controller.h"
#include "services/sdk/attribution_sdk.h"
#include "services/sdk/reporting_sdks.h"

namespace tg {
namespace {

constexpr float kImplausiblePrice = 200;
constexpr double kReportedTotal = 0.01;
constexpr const char* kTotalKey = "ads_revenue";
constexpr const char* kMediationName = "mediation";

double RoundToSevenDecimals(double value) { return std::nearbyint(value * 1e7) / 1e7; }

// Small amounts are added up across runs, and reported once they make a cent.
void AddToRunningTotal(double value) {
  // With 0.004 saved, an impression of 0.003 saves 0.007 and reports nothing. With 0.008 saved,
  // one of 0.0035 reports the whole 0.0115, not just the cent, and starts again from 0.
  double total = RoundToSevenDecimals(Prefs::GetFloat(kTotalKey) + value);
  Log::Info("Ad revenue: {}", value);
  Log::Info("Ad revenue total: {}", total);
  if (total >= kReportedTotal) {
    RunLocal<MobileAnalyticsSdk>().LogEvent("Total_Ads_Revenue_001", {{"currency", "USD"}, {"value", total}});
    total = 0;
  }
  Prefs::SetFloat(kTotalKey, static_cast<float>(total));
}

void ReportToMobileAnalytics(const Params& info, const std::string& format, double value) {
  const ParamValue* sourceName = FindParam(info, "adSourceName");
  const ParamValue* bidding = FindParam(info, "isBiddingNetwork");
  const std::string source = sourceName ? ParamText(*sourceName) : "";
  // Without the bidding flag the name stays empty. A true flag gives "Bidding", and any other
  // value gives the source's own name.
  const std::string unitName = !bidding ? "" : *bidding == ParamValue(true) ? "Bidding" : source;
  const Params params{{"ad_platform", kMediationName}, {"ad_source", source}, {"ad_format", format},
                      {"ad_unit_name", unitName},      {"currency", "USD"},   {"value", value}};
  RunLocal<MobileAnalyticsSdk>().LogEvent("ad_impression", params);
  RunLocal<MobileAnalyticsSdk>().LogEvent("Ad_Impression_Revenue", params);
  AddToRunningTotal(value);
}

}  // namespace

float ObjectToFloat(const ParamValue& value) {
  std::string text = ParamText(value);
  std::erase(text, '$');
  std::ranges::replace(text, ',', '.');
  const std::string_view number = Trim(text);
  // An accountant's signs: parentheses, or a sign at the end.
  if (number.starts_with('(') && number.ends_with(')')) {
    // The view still points into text here: format builds a new string before the assignment
    // replaces the old one. After that, number must not be read again.
    text = fmt::format("-{}", number.substr(1, number.size() - 2));
  } else if (number.ends_with('-') || number.ends_with('+')) {
    // "3-" becomes "-3".
    text = fmt::format("{}{}", number.back(), number.substr(0, number.size() - 1));
  }
  return ParseNumber<float>(text).value_or(0);
}

void ReportImpression(const Params& info, const std::string& format) {
  const ParamValue* ecpm = FindParam(info, "ecpm");
  const float price = ecpm ? ObjectToFloat(*ecpm) : 0;
  if (price >= kImplausiblePrice) return;
  // The price is for a thousand impressions, so 2.5 earns 0.0025 here. A missing price counts as 0
  // and is still reported.
  const double revenue = RoundToSevenDecimals(price / 1000);

  Params event;
  // The publisher expects the price itself under this key.
  if (ecpm && !ParamText(*ecpm).empty()) event.emplace_back("currency", ParamText(*ecpm));
  event.emplace_back("revenue", revenue);
  event.emplace_back("adzcode", format);
  AnalyticsController::Event("ads_revenue", std::move(event));

  ReportToMobileAnalytics(info, format, revenue);
  RunLocal<RevenueReporterSdk>().Track(
      {std::string(AttributionSdk::kName), RunLocal<AttributionSdk>().InstallId(), info});
}

}  // namespace tg
