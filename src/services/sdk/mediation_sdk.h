#pragma once

#include <functional>

#include "engine/base/math.h"
#include "services/params.h"

namespace tg {

enum class AdFormat { Rewarded, Interstitial, Banner };
enum class AdNotice { Loaded, LoadFailed, Impression, ShowFailed, Clicked, Reward, Closed };
enum class BannerPosition { TopCenter, BottomCenter };

struct AdLoadOptions {
  bool simpleListener = true;
  Vec2 bannerSize;
  BannerPosition bannerPosition = BannerPosition::TopCenter;
};

// The SDK that fills and shows ads. Like the others in this folder it is reached with RunLocal: the platform provides
// the real one, and a run without it gets this one, which does nothing.
//
// Listeners may be called on any thread. Closed comes once for each ad shown, after Reward if it earned one.
class MediationSdk {
 public:
  // `info` describes the ad or, for the two failures, the error.
  using Listener = std::function<void(AdNotice notice, const std::string& unitId, const Params& info)>;
  // `info` has "tpAdUnitId", "ecpm", "adSourceName" and "isBiddingNetwork", or is null.
  using ImpressionListener = std::function<void(const Params* info)>;

  virtual ~MediationSdk() = default;

  virtual void Listen(AdFormat, Listener) {}
  virtual void ListenToImpressions(ImpressionListener) {}

  virtual void Load(AdFormat, const std::string& /*unitId*/, const AdLoadOptions&) {}
  virtual bool IsReady(AdFormat, const std::string& /*unitId*/) const { return false; }
  virtual void Show(AdFormat, const std::string& /*unitId*/) {}
  virtual void HideBanner(const std::string& /*unitId*/) {}
};

}  // namespace tg
