#pragma once

#include <chrono>
#include <string>

#include "data/config/run_options.h"
#include "engine/base/value.h"
#include "services/startup/service_settings.h"

namespace tg {

// What settings.yaml can say. Every key is optional; docs/platform.md lists them.
struct Settings {
  // All three throw a ContentError that names the file, the line and the key of whatever they do not understand.
  static Settings From(const Value& root);
  static Settings Read(const std::string& path);
  // The file, if one is named, or else the data folder's settings.yaml, if there is one.
  static Settings Find(const std::string& path, const std::string& dataDir);

  bool debug = false;  // run_mode
  bool haveAd = true;
  ServiceSettings services;  // servers and ids
  bool online = true;
  std::chrono::year_month_day seasonStart = RunOptions::kBuiltInSeasonStart;
};

}  // namespace tg
