/*
 * Formats and escapes messages and emits them to the run's listeners, or prints them when no run
 * exists. The level, the signal and the starting flag belong to the run, so each new run begins
 * with the defaults. The text helpers below keep messages short and on one line.
 */
#include "engine/run/log.h"

#include <fmt/format.h>

#include "engine/run/run.h"
#include "engine/text/utf8.h"

namespace tg {
namespace {

struct LogState {
  LogLevel minimum = LogLevel::Info;
  Signal<LogLevel, const std::string&> written;
  bool starting = false;
};

}  // namespace

void Log::SetMinimumLevel(LogLevel level) { RunLocal<LogState>().minimum = level; }

Signal<LogLevel, const std::string&>& Log::Written() { return RunLocal<LogState>().written; }

void SetStarting(bool starting) { RunLocal<LogState>().starting = starting; }

bool Starting() { return Run::Exists() && RunLocal<LogState>().starting; }

// Without a run there is no minimum to ask for, so every level passes.
bool Log::Wanted(LogLevel level) { return !Run::Exists() || level >= RunLocal<LogState>().minimum; }

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args) {
  // Escaped after formatting, so that line breaks from the arguments are caught as well as those
  // in the format.
  const std::string message = Escaped(fmt::vformat(format, args));
  if (Run::Exists()) {
    Written().Emit(level, message);
  } else {
    fmt::print(stderr, "{}\n", message);
  }
}

std::string Escaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const auto& [code, bytes] : CharactersOf(text)) {
    // C1 controls too: some terminals take U+009B for the start of an escape sequence.
    const bool control = code < 0x20 || (code >= 0x7f && code < 0xa0);
    if (!control) {
      escaped += bytes;
    } else if (code == '\n') {
      escaped += "\\n";
    } else if (code == '\t') {
      escaped += "\\t";
    } else if (code == '\r') {
      escaped += "\\r";
    } else {
      // Goes byte by byte, so U+009B becomes \xc2\x9b.
      for (const unsigned char byte : bytes) fmt::format_to(std::back_inserter(escaped), "\\x{:02x}", byte);
    }
  }
  return escaped;
}

std::string Shortened(std::string_view text, std::size_t maxBytes) { return Shortened(text, text.size(), maxBytes); }

// Reads start[maxBytes] to see whether the cut splits a character. If a two-byte character begins
// at byte 299 and the limit is 300, the end moves back to 299.
std::string Shortened(std::string_view start, std::size_t size, std::size_t maxBytes) {
  if (size <= maxBytes) return std::string(start);
  std::size_t end = maxBytes;
  while (end > 0 && IsContinuation(start[end])) --end;
  return fmt::format("{}... ({} bytes in all)", start.substr(0, end), size);
}

std::string WithoutColorTags(std::string message) {
  for (const char* tag : {"<color=", "</color"}) {
    for (std::size_t at; (at = message.find(tag)) != message.npos;) {
      // Without a closing bracket, everything from the tag on goes: the count is then one too
      // many, which erase cuts to the length.
      message.erase(at, std::min(message.find('>', at), message.size()) + 1 - at);
    }
  }
  return message;
}

}  // namespace tg
