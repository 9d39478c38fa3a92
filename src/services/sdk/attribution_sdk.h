#pragma once

#include "engine/run/lifetime.h"
#include "services/params.h"

namespace tg {

// Hears from the attribution SDK, on the main thread. The two good outcomes are JSON texts.
class ConversionListener {
 public:
  virtual void OnConversionDataSuccess(const std::string& data) = 0;
  virtual void OnConversionDataFail(const std::string& error) = 0;
  virtual void OnAppOpenAttribution(const std::string& data) = 0;
  virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;

 protected:
  ~ConversionListener() = default;
};

// The SDK that tells which campaign, if any, brought an install.
class AttributionSdk {
 public:
  static constexpr std::string_view kName = "attribution";  // What other services call it.

  virtual ~AttributionSdk() = default;

  virtual void SetDebug(bool) {}
  virtual void SetHost(const std::string&) {}
  // The listener may be null, and is not called once the owner has gone.
  virtual void Init(const std::string& /*devKey*/, const std::string& /*appId*/, const Lifetime& /*owner*/,
                    ConversionListener*) {}
  virtual void SetCustomerUserId(const std::string&) {}
  virtual void Start() {}
  virtual void SendEvent(const std::string& /*name*/, const Params& /*values*/) {}
  virtual std::string InstallId() const { return {}; }
  virtual void WriteLog(std::string_view /*topic*/, const std::string& /*text*/) {}
};

}  // namespace tg
