/*
 * Connects the mediation SDK to the callbacks kept in the base class. Load registers a listener
 * and starts loading; the notices arrive in OnNotice, which logs them, announces loaded formats
 * through EventCenter and passes the end of an ad to OnEnded. A reward notice only sets
 * haveReward, and the close that follows carries it to the callback. Impressions take a path of
 * their own, through OnImpression to the revenue report.
 */
#include "services/ads/ads_tp_platform.h"

#include <utility>

#include "core/events/event_center.h"
#include "engine/run/log.h"
#include "engine/run/run.h"
#include "services/ads/ad_revenue.h"
#include "services/ads/ads_events.h"
#include "services/sdk/reporting_sdks.h"
#include "services/startup/service_settings.h"

namespace tg {
namespace {

struct FormatFacts {
  SDKInitSuccessType loadedEvent;
  std::string_view loaded, loadFailed, impression, showFailed, clicked, closed;  // What the log says.
};

// By AdFormat.
constexpr FormatFacts kFormats[] = {
    {SDKInitSuccessType::RewardInitSuccess, "视频广告加载成功:", "视频广告加载失败", "视频广告开始展示",
     "视频广告播放失败", "视频广告被点击", "视频广告手动关闭"},
    {SDKInitSuccessType::InsertInitSuccess, "插屏广告加载成功:", "插屏广告加载失败", "插屏广告开始展示",
     "插屏广告播放失败", "插屏广告被点击", "插屏广告关闭"},
    {SDKInitSuccessType::BannerInitSuccess, "Banner加载成功:", "Banner加载失败", "Banner展示成功", "Banner展示失败",
     "Banner点击", "Banner关闭"},
};

MediationSdk& Sdk() { return RunLocal<MediationSdk>(); }

}  // namespace

void AdsTpPlatform::InitAdId(std::string reward, std::string insert, std::string banner, std::string splash) {
  AdsPlatformBase::InitAdId(std::move(reward), std::move(insert), std::move(banner), std::move(splash));
  const ServiceSettings& settings = ServiceSettings::Current();
  RunLocal<RevenueReporterSdk>().Start(settings.revenueAppId, settings.revenueAppKey);
  // The pointer may be null, and what it points to is copied before the task is posted, so nothing
  // depends on how long the SDK keeps it.
  Sdk().ListenToImpressions([this, mainThread = Run::Current().MainThread()](const Params* info) {
    if (info) mainThread->Post([this, info = *info] { OnImpression(info); });
  });
}

void AdsTpPlatform::InitRewardAd() { Load(AdFormat::Rewarded, rewardId); }

bool AdsTpPlatform::IsRewardAdReady() const { return Sdk().IsReady(AdFormat::Rewarded, rewardId); }

void AdsTpPlatform::PlayRewardAd(std::function<void(bool)> onClose, const std::string& scene) {
  // The base call comes first: it stores the callback and clears haveReward, so the notices of
  // this show find both ready.
  AdsPlatformBase::PlayRewardAd(std::move(onClose), scene);
  Sdk().Show(AdFormat::Rewarded, rewardId);
}

void AdsTpPlatform::InitInsertAd() {
  Log::Info("初始化插屏");
  Load(AdFormat::Interstitial, insertId);
}

bool AdsTpPlatform::IsInsertAdReady() const { return Sdk().IsReady(AdFormat::Interstitial, insertId); }

void AdsTpPlatform::PlayInsertAd(std::function<void(bool)> onClose, const std::string& scene) {
  AdsPlatformBase::PlayInsertAd(std::move(onClose), scene);
  Sdk().Show(AdFormat::Interstitial, insertId);
}

void AdsTpPlatform::InitBanner() {
  Load(AdFormat::Banner, bannerId, {.bannerSize = {320, 50}, .bannerPosition = BannerPosition::TopCenter});
}

bool AdsTpPlatform::IsBannerReady() const { return Sdk().IsReady(AdFormat::Banner, bannerId); }

void AdsTpPlatform::ShowBanner() {
  AdsPlatformBase::ShowBanner();
  Sdk().Show(AdFormat::Banner, bannerId);
}

void AdsTpPlatform::HideBanner() {
  AdsPlatformBase::HideBanner();
  Sdk().HideBanner(bannerId);
}

void AdsTpPlatform::Load(AdFormat format, const std::string& unitId, const AdLoadOptions& options) {
  const auto mainThread = Run::Current().MainThread();
  // Listening starts before loading, so that an early notice is not missed. The inner lambda
  // copies unit and info, although they arrive as references.
  Sdk().Listen(format, [=, this](AdNotice notice, const std::string& unit, const Params& info) {
    mainThread->Post([=, this] { OnNotice(format, notice, unit, info); });
  });
  Sdk().Load(format, unitId, options);
}

void AdsTpPlatform::OnNotice(AdFormat format, AdNotice notice, const std::string& unitId, const Params& info) {
  // The enum's number picks the row, so a new AdFormat needs a row of its own at that place in the
  // table.
  const FormatFacts& facts = kFormats[static_cast<int>(format)];
  // The log names a unit by its format, since its id is a secret.
  const std::string unit = GetAdType(unitId);
  const auto warn = [&](std::string_view what) {
    Log::Warning("{}，adunit:{}，error: {}", what, unit, SDKID::Redact(ToJson(info)));
  };
  switch (notice) {
    case AdNotice::Loaded:
      EventCenter::Broadcast(SDKInitType::InitSuccess, facts.loadedEvent);
      DebugLog(std::string(facts.loaded) + unit);
      return OnLoaded(format);
    case AdNotice::LoadFailed:
      return warn(facts.loadFailed);
    case AdNotice::Impression:
      return DebugLog(facts.impression);
    case AdNotice::ShowFailed:
      // No close need follow, and without one every later request would be ignored.
      warn(facts.showFailed);
      return OnEnded(format, false);
    case AdNotice::Clicked:
      return DebugLog(facts.clicked);
    case AdNotice::Reward:
      haveReward = true;
      return DebugLog("视频广告播放完成获取奖励");
    case AdNotice::Closed:
      // A video that earned its reward has already logged that, so its close is left out of the
      // log.
      if (format != AdFormat::Rewarded || !haveReward) DebugLog(facts.closed);
      return OnEnded(format, true);
  }
}

void AdsTpPlatform::OnLoaded(AdFormat format) {
  if (format != AdFormat::Banner) return;
  // Follows the latest wish: a banner asked for before it had loaded appears now, and one hidden
  // in the meantime stays hidden.
  isAutoShowBanner ? ShowBanner() : HideBanner();
}

void AdsTpPlatform::OnEnded(AdFormat format, bool shown) {
  // A video ignores shown and passes on haveReward, which is still false when the show fails
  // before any reward.
  if (format == AdFormat::Rewarded) {
    videoSceneId.clear();
    // The callback is taken out before it runs. A second end notice, such as a close after a
    // failed show, then finds nothing to call, and a show started from inside the callback keeps
    // its own.
    if (const auto call = std::exchange(videoCall, nullptr)) call(haveReward);
  } else if (format == AdFormat::Interstitial) {
    insertSceneId.clear();
    if (const auto call = std::exchange(insertCall, nullptr)) call(shown);
  }
}

void AdsTpPlatform::OnImpression(const Params& info) const {
  const ParamValue* unitId = FindParam(info, "tpAdUnitId");
  // Without an id the format is empty; an id that matches no unit gives "Null".
  ReportImpression(info, unitId ? GetAdType(ParamText(*unitId)) : "");
}

}  // namespace tg
