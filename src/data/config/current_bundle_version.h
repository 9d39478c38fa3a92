#pragma once

#include <string>
#include <string_view>

namespace tg {

// The version of the game, as CMakeLists.txt gives it.
class CurrentBundleVersion {
 public:
  // A test may assign to it, to play an update.
  static std::string& version();
  static int bunldeVersionCode() { return GetBundleVersionCode(version()); }

  // The digits of a version, read as one number: 1.2.3 is 123.
  static int GetBundleVersionCode(std::string_view version);
};

}  // namespace tg
