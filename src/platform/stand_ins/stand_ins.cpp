/*
 * Registers local implementations of the SDK interfaces and native classes, which answer with
 * journal records, log lines or fixed values. ProvideStandIns sets up a run that depends on
 * nothing outside it. UseThisMachine then replaces the parts that should be real when somebody
 * plays at a desktop.
 */
#include "platform/stand_ins/stand_ins.h"

#include <sys/utsname.h>
#include <unistd.h>

#include "engine/bridge/device_info.h"
#include "engine/run/log.h"
#include "engine/run/run.h"
#include "platform/desktop_url_opener.h"
#include "platform/stand_ins/callback_thread.h"
#include "platform/stand_ins/journal.h"
#include "platform/stand_ins/native_classes.h"
#include "platform/stand_ins/stand_in_ads.h"
#include "services/native/native_controller.h"
#include "services/sdk/attribution_sdk.h"
#include "services/sdk/reporting_sdks.h"
#include "services/sdk/review_sdk.h"

namespace tg {
namespace {

void Record(std::string_view service, std::string_view event, const Params& params = {}) {
  RunLocal<Journal>().Record(service, event, params);
}

// A desktop has no store to ask for reviews, so its install is not called organic and the game shows its own prompt.
// Naming no campaign either leaves the saved flag as the debug panel set it.
class StandInAttribution final : public AttributionSdk {
  void Init(const std::string&, const std::string&, const Lifetime& lifetime, ConversionListener* receiver) override {
    // The receiver is a bare pointer, so the life of its owner is kept beside it.
    owner = lifetime.Life();
    listener = receiver;
  }
  void Start() override {
    // The owner may end between the post and the call, so its life is checked inside the posted
    // work.
    Run::Current().MainThread()->Post([this] {
      if (listener && owner.Alive()) listener->OnConversionDataSuccess(R"({"af_status": "Non-organic"})");
    });
  }
  void SendEvent(const std::string& name, const Params& values) override { Record("attribution", name, values); }
  std::string InstallId() const override { return NativeController::GetDeviceId(); }
  void WriteLog(std::string_view topic, const std::string& text) override { Log::Info("[AF]{}: {}", topic, text); }

  LifeId owner;
  ConversionListener* listener = nullptr;
};

class StandInMobileAnalytics final : public MobileAnalyticsSdk {
  // Collection starts off, and events logged until it is turned on are dropped, not saved up.
  void SetCollectionEnabled(bool value) override { enabled = value; }
  void LogEvent(const std::string& name, const Params& params) override {
    if (enabled) Record("mobile_analytics", name, params);
  }

  bool enabled = false;
};

// The run logs exceptions by itself.
class StandInCrashReporter final : public CrashReporterSdk {
  // No handler is installed; this only sets what IsInitialized reports.
  void EnableExceptionHandler() override { initialized = true; }
  bool IsInitialized() const override { return initialized; }

  bool initialized = false;
};

class StandInRevenueReporter final : public RevenueReporterSdk {
  void Track(const Impression& impression) override {
    // The impression is const, so a copy is changed: the ad unit id is left out, and two fields
    // kept outside info are added to make one flat record.
    Params params = impression.info;
    std::erase_if(params, [](const auto& param) { return param.first == "tpAdUnitId"; });
    params.emplace_back("attribution_platform", impression.attributionPlatform);
    params.emplace_back("install_id", impression.installId);
    Record("revenue", "impression", params);
  }
};

// A store may well decide to show no prompt, and this one always does.
class StandInReview final : public ReviewSdk {
  Task<Flow> RequestReviewFlow() override {
    // The answer comes a frame later, so a caller cannot count on having it within the same frame.
    co_await NextFrame();
    co_return Flow();
  }
  Task<int> LaunchReviewFlow(std::string) override {
    Record("review", "launch");
    co_return 0;
  }
};

}  // namespace

void ProvideStandIns() {
  DeviceInfo::Current().model = "Simulated";
  DefineStandInClasses();
  // The constructor hooks its step into the current run, so there must be one by now.
  Provide<MediationSdk>(std::make_shared<StandInAds>());
  Provide<AttributionSdk>(std::make_shared<StandInAttribution>());
  Provide<MobileAnalyticsSdk>(std::make_shared<StandInMobileAnalytics>());
  Provide<CrashReporterSdk>(std::make_shared<StandInCrashReporter>());
  Provide<RevenueReporterSdk>(std::make_shared<StandInRevenueReporter>());
  Provide<ReviewSdk>(std::make_shared<StandInReview>());
}

// Call it after ProvideStandIns, which would otherwise set the model back to the simulated one.
void UseThisMachine() {
  RunLocal<CallbackThread>().Start();
  Provide<UrlOpener>(std::make_shared<DesktopUrlOpener>());

  DeviceInfo& device = DeviceInfo::Current();
  // Pages times page size gives bytes, and the shift turns them into mebibytes: 4194304 pages of
  // 4096 bytes make 16384.
  device.memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE) >> 20);
  // This gives a name such as "Linux x86_64". If uname fails, the earlier model stays.
  if (utsname system; uname(&system) == 0) device.model = fmt::format("{} {}", system.sysname, system.machine);
}

}  // namespace tg
