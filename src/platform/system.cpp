/*
 * Answers questions about the machine and its user, from the environment, /proc and the system
 * clock. Nothing is cached, so a changed variable shows at the next call.
 */
#include "platform/system.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace tg {
namespace {

namespace fs = std::filesystem;

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

// A program at /opt/game/bin/app gives /opt/game/share/tinguard.
std::string ContentDir() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/tinguard"; }

std::string DefaultDataDir() {
  // A relative path is passed over, and so is an unset variable, since an empty path is not
  // absolute.
  if (const fs::path data = Variable("XDG_DATA_HOME"); data.is_absolute()) return data / "tinguard";
  if (const fs::path home = Variable("HOME"); !home.empty()) return home / ".local/share/tinguard";
  throw std::runtime_error("there is no home folder to keep the progress in; give --data-dir");
}

std::string SystemLanguage() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    // "zh_CN.UTF-8" gives "zh", and the list "de:en" gives "de".
    if (const std::string locale = Variable(name); !locale.empty())
      return locale.substr(0, locale.find_first_of("_.:@"));
  }
  return "en";
}

double SystemUnixTime() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int SystemUtcOffset(double unixTime) {
  const auto time = static_cast<std::time_t>(unixTime);
  std::tm local{};
  localtime_r(&time, &local);
  // The offset holds for the given moment, daylight saving included.
  return static_cast<int>(local.tm_gmtoff);
}

}  // namespace tg
