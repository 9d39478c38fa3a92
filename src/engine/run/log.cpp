#include "engine/run/log.h"

#include "engine/run/run.h"

namespace tg {
namespace {

struct LogState {
  LogLevel minimum = LogLevel::Info;
  Signal<LogLevel, const std::string&> written;
};

}  // namespace

void Log::SetMinimumLevel(LogLevel level) { RunLocal<LogState>().minimum = level; }

Signal<LogLevel, const std::string&>& Log::Written() { return RunLocal<LogState>().written; }

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args) {
  if (!Run::Exists()) {
    fmt::print(stderr, "{}\n", fmt::vformat(format, args));
  } else if (level >= RunLocal<LogState>().minimum) {
    Written().Emit(level, fmt::vformat(format, args));
  }
}

std::string WithoutColorTags(std::string message) {
  for (const char* tag : {"<color=", "</color"}) {
    for (std::size_t at; (at = message.find(tag)) != message.npos;) {
      message.erase(at, std::min(message.find('>', at), message.size()) + 1 - at);
    }
  }
  return message;
}

}  // namespace tg
