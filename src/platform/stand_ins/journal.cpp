/*
 * Appends events as lines of JSON to a file that is opened at the first event. The size is counted
 * along, and a line that would pass the limit first has the file rewritten with its newer part. A
 * failure to open or trim is logged, and later events are dropped.
 */
#include "platform/stand_ins/journal.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "engine/base/files.h"
#include "engine/base/value.h"
#include "engine/run/log.h"
#include "engine/run/run.h"

namespace tg {

void Journal::Record(std::string_view service, std::string_view event, const Params& params) {
  RecordJson(service, event, ToJson(params));
}

// paramsJson goes in as it stands, so it must already be valid JSON.
void Journal::RecordJson(std::string_view service, std::string_view event, std::string_view paramsJson) {
  const std::string& folder = Run::Current().Setup().dataDir;
  if (folder.empty()) return;
  // A path that is set also means that opening was tried, so a failure is warned of once and not
  // at each event.
  if (path.empty()) {
    path = folder + "/analytics.jsonl";
    Open();
  }
  const std::string line = fmt::format("{{\"service\": {}, \"event\": {}, \"params\": {}}}\n", JsonString(service),
                                       JsonString(event), paramsJson);
  if (file && bytes + line.size() > maxBytes) DropOlderHalf();
  if (!file) return;
  std::clearerr(file.get());  // A disk that was full may have room again.
  std::fwrite(line.data(), 1, line.size(), file.get());
  std::fflush(file.get());
  bytes += line.size();
}

void Journal::Open() {
  try {
    file = OpenRegular(path, Opening::Append);
  } catch (const ContentError& error) {
    return Log::Warning("{}, so nothing is written to it", error.what());
  }
  struct stat status {};
  bytes = fstat(fileno(file.get()), &status) == 0 ? static_cast<std::uintmax_t>(status.st_size) : 0;
}

// Only what is kept is read, however far the file has outgrown its limit, and through the descriptor already open.
void Journal::DropOlderHalf() {
  // This leaves the member null, so after a failure below nothing more is appended.
  const OpenFile old = std::move(file);
  std::fseek(old.get(), 0, SEEK_END);
  const long size = std::ftell(old.get());
  std::string kept(static_cast<std::size_t>(std::clamp<long>(size, 0, maxBytes / 2)), '\0');
  if (size < 0 || std::fseek(old.get(), size - std::ssize(kept), SEEK_SET) != 0 ||
      std::fread(kept.data(), 1, kept.size(), old.get()) != kept.size()) {
    return Log::Warning("Cannot read {}", path);
  }
  try {
    // The kept part may begin inside a line, so all up to its first newline goes. Without a
    // newline the file is emptied.
    const std::size_t cut = kept.find('\n');
    WriteFile(path, cut == kept.npos ? "" : std::string_view(kept).substr(cut + 1));
    Open();
  } catch (const ContentError& error) {
    Log::Warning("{}", error.what());
  }
}

}  // namespace tg
