#pragma once

#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/run/run_local.h"

namespace tg {

// What the engine itself knows of the device, without asking the native side. The platform fills it in.
struct DeviceInfo {
  static DeviceInfo& Current() { return RunLocal<DeviceInfo>(); }

  std::string uniqueId, model;
  int memoryMegabytes = 4096;
  bool online = true;
  std::optional<Rect> safeArea;  // In pixels from the bottom left corner, when it is not the whole screen.
};

}  // namespace tg
