#pragma once

#include "services/params.h"

namespace tg {

// The bridge to the publisher's analytics. It ends every event with the player's age in days, counted three ways and
// fixed at the launch, and it counts launches and seconds of play. Whatever comes before Init is dropped.
class ParloController {
 public:
  static void Init();

  static void OnNewEvent(std::string_view name, Params params = {});
  static void OnNewEvent(std::string_view name, std::string_view key, std::string_view value);
  static void FlushCurrentUserInfo(const std::string& key, ParamValue value);
  static void SetProperty(const std::string& key, const std::string& value);
  static std::string GetDeviceId();

  static void OnFocus(bool focus);
};

}  // namespace tg
