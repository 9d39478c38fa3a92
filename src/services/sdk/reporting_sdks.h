#pragma once

#include "services/params.h"

// The outside services that only listen.
namespace tg {

// A second receiver of events, beside the publisher.
class MobileAnalyticsSdk {
 public:
  virtual ~MobileAnalyticsSdk() = default;
  virtual void SetCollectionEnabled(bool) {}
  virtual void LogEvent(const std::string& /*name*/, const Params&) {}
};

// Collects uncaught exceptions by itself, once it has been switched on.
class CrashReporterSdk {
 public:
  virtual ~CrashReporterSdk() = default;
  virtual void SetDebugMode(bool) {}
  virtual void EnableExceptionHandler() {}
  virtual bool IsInitialized() const { return false; }
};

// An ad network's own count of what the game earns.
class RevenueReporterSdk {
 public:
  struct Impression {
    std::string attributionPlatform, installId;
    Params info;
  };

  virtual ~RevenueReporterSdk() = default;
  virtual void Start(const std::string& /*appId*/, const std::string& /*appKey*/) {}
  virtual void Track(const Impression&) {}
};

}  // namespace tg
