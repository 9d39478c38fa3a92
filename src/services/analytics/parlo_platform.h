#pragma once

#include <string>

namespace tg {

// The publisher's analytics SDK on one kind of device. This base drops everything.
class ParloPlatformBase {
 public:
  virtual ~ParloPlatformBase() = default;

  virtual std::string GetOnlineParamsByKey(const std::string& /*key*/) { return {}; }
  virtual void OnNewEvent(const std::string& /*eventId*/, const std::string& /*json*/) {}
  virtual void SetUserProperty(const std::string& /*key*/, const std::string& /*value*/) {}
  virtual void FlushCurrentUserInfo(const std::string& /*json*/) {}
  virtual std::string GetDeviceId() { return {}; }

 protected:
  ParloPlatformBase() = default;
};

// There is no SDK behind it, so an iPhone reports nothing.
class ParloIOSPlatform final : public ParloPlatformBase {};

// Passes each call by name to the plug class on the native side.
class ParloAndroidPlatform final : public ParloPlatformBase {
 public:
  std::string GetOnlineParamsByKey(const std::string& key) override;
  void OnNewEvent(const std::string& eventId, const std::string& json) override;
  void SetUserProperty(const std::string& key, const std::string& value) override;
  void FlushCurrentUserInfo(const std::string& json) override;
  std::string GetDeviceId() override;
};

// The methods of the SDK's plug class on the native side.
class ParloAndroidSDK {
 public:
  static std::string GetOnlineParamsByKey(const std::string& key);
  static void OnNewEvent(const std::string& eventId, const std::string& json);
  static void OnNewEvent(const std::string& eventId);
  static void SetUserProperty(const std::string& key, const std::string& value);
  static void FlushCurrentUserInfo(const std::string& json);
  static std::string GetDeviceId();
};

}  // namespace tg
