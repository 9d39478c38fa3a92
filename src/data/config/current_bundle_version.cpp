/*
 * Keeps the version text with the run and folds its digits into one number.
 */
#include "data/config/current_bundle_version.h"

#include "core/values/saturate.h"
#include "engine/run/run_local.h"

namespace tg {
namespace {

struct Version {
  std::string text = TINGUARD_VERSION;
};

}  // namespace

std::string& CurrentBundleVersion::version() { return RunLocal<Version>().text; }

int CurrentBundleVersion::GetBundleVersionCode(std::string_view version) {
  int code = 0;
  for (const char c : version) {
    // Widened to 64 bits, so a long version saturates instead of overflowing; 1.10.0 gives 1100.
    if (c >= '0' && c <= '9') code = Saturate(std::int64_t{code} * 10 + (c - '0'));
  }
  return code;
}

}  // namespace tg
