#pragma once

namespace tg {

// The names under which the game and the app's native side find each other.
struct Define {
  static constexpr const char* AndroidClassName = "publisher.analytics.ParloSDKPlug";
  static constexpr const char* DeviceHelperClassName = "tinguard.app.DeviceHelper";
  static constexpr const char* ActivityClassName = "tinguard.app.MainActivity";
};

}  // namespace tg
