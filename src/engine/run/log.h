#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/content_error.h"
#include "engine/run/signal.h"

namespace tg {

enum class LogLevel { Info, Warning, Error };

// The text with its control characters, and any byte that is not UTF-8, written as escapes such as \n and \x1b: so it
// stays on its line and cannot steer a terminal.
std::string Escaped(std::string_view text);
// All of a short text; of a long one, its start, cut between characters, and how long it was.
std::string Shortened(std::string_view text, std::size_t maxBytes);
// The same of a text that is `size` bytes long, of which `start` holds at least the first maxBytes + 1.
std::string Shortened(std::string_view start, std::size_t size, std::size_t maxBytes);
// How a program prints a message that may quote bytes from outside, such as those of a damaged file or a hostile
// setting: shortened and escaped, on one line.
inline std::string OneLine(std::string_view message) { return Escaped(Shortened(message, 1000)); }

// The run's log. Main thread only: other threads post what they have to say. Messages go to whoever listens, and to
// standard error when there is no run. Texts in the arguments may come from outside (saved values, server replies), so
// each is shortened, and every message is escaped: a message is one line that says what it seems to.
class Log {
 public:
  static constexpr std::size_t kMaxArgumentBytes = 300;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    if (Wanted(LogLevel::Info)) Write(LogLevel::Info, format, Readable(args)...);
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    if (Wanted(LogLevel::Warning)) Write(LogLevel::Warning, format, Readable(args)...);
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    if (Wanted(LogLevel::Error)) Write(LogLevel::Error, format, Readable(args)...);
  }

  static void SetMinimumLevel(LogLevel level);
  static Signal<LogLevel, const std::string&>& Written();

 private:
  template <class T>
  static decltype(auto) Readable(const T& argument) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return Shortened(argument, kMaxArgumentBytes);
    } else {
      return (argument);
    }
  }
  template <class... Held>
  static void Write(LogLevel level, fmt::string_view format, const Held&... held) {
    Format(level, format, fmt::make_format_args(held...));
  }
  static bool Wanted(LogLevel level);
  static void Format(LogLevel level, fmt::string_view format, fmt::format_args args);
};

// Some messages are wrapped in <color=...>, which is of no use to a reader of plain text.
std::string WithoutColorTags(std::string message);

// Until the game has started, any exception ends the run, as a ContentError always does: a start that stopped
// halfway would leave the player before a loading screen for good. The start says when it is over.
void SetStarting(bool starting);
bool Starting();

// Runs a step or a callback. An exception out of it is logged as an error, and the frame goes on; only a ContentError,
// or any exception while the game starts, goes on to end the run.
template <class Work>
void Guarded(Work&& work) {
  try {
    work();
  } catch (const ContentError&) {
    throw;
  } catch (const std::exception& error) {
    if (Starting()) throw;
    Log::Error("Exception: {}", error.what());
  }
}

}  // namespace tg
