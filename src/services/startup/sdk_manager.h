#pragma once

#include "core/singletons/mono_singleton.h"

namespace tg {

// Starts the outside services when it is created, and tells the publisher whenever the focus changes. No step waits for
// an answer. The order matters: attribution needs the publisher's device id, and the online configuration the ids.
class SDKManager final : public MonoSingleton<SDKManager> {
 public:
  void InitOnLineConfig();

 private:
  void OnCreate() override;
  void InitSDK();
};

// Lets the native side start the ads once the player has given consent.
class InitAds final : public Component {
 public:
  void InitAdsMethod(const std::string& message);
};

}  // namespace tg
