#pragma once

#include "engine/scene/binder.h"
#include "engine/text/text.h"
#include "services/ads/ads_events.h"

namespace tg {

// The overlay of a debug run that shows which services have reported ready, with buttons to try them.
class SDKDebugManager final : public Component {
 public:
  void Bind(Binder& bind) override;

  void OnClickPlayShortVibrateButton();
  void OnClickPlayMidVibrateButton();
  void OnClickPlayLongVibrateButton();
  void OnClickPlayInsertAdButton();
  void OnClickPlayRewardAdButton();
  void OnClickGetNetworkButton();

 private:
  struct Row {
    Handle<Text> text;
    bool ready = false;
  };

  void OnCreate() override;
  void OnFrame() override;
  void OnInitSuccess(SDKInitSuccessType type);
  void Toggle();

  Handle<Object> window;
  Row crash, attribution, analytics{.ready = true}, publisher{.ready = true};
  Row mediation, rewarded, interstitial, banner;
};

}  // namespace tg
