#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>

#include "engine/base/content_error.h"
#include "engine/run/signal.h"

namespace tg {

enum class LogLevel { Info, Warning, Error };

// The run's log. Main thread only: other threads post what they have to say. Messages go to whoever listens, and to
// standard error when there is no run.
class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Error, format, fmt::make_format_args(args...));
  }

  static void SetMinimumLevel(LogLevel level);
  static Signal<LogLevel, const std::string&>& Written();

 private:
  static void Format(LogLevel level, fmt::string_view format, fmt::format_args args);
};

// Some messages are wrapped in <color=...>, which is of no use to a reader of plain text.
std::string WithoutColorTags(std::string message);

// Runs a step or a callback. An exception out of it is logged as an error, and the frame goes on; only a ContentError
// goes on to end the run.
template <class Work>
void Guarded(Work&& work) {
  try {
    work();
  } catch (const ContentError&) {
    throw;
  } catch (const std::exception& error) {
    Log::Error("Exception: {}", error.what());
  }
}

}  // namespace tg
