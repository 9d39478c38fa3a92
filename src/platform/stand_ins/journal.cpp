#include "platform/stand_ins/journal.h"

#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/value.h"
#include "engine/run/log.h"
#include "engine/run/run.h"

namespace tg {

void Journal::Record(std::string_view service, std::string_view event, const Params& params) {
  RecordJson(service, event, ToJson(params));
}

void Journal::RecordJson(std::string_view service, std::string_view event, std::string_view paramsJson) {
  const std::string& folder = Run::Current().Setup().dataDir;
  if (folder.empty()) return;
  if (path.empty()) {
    path = folder + "/analytics.jsonl";
    Open();
  }
  const std::string line = fmt::format("{{\"service\": {}, \"event\": {}, \"params\": {}}}\n", JsonString(service),
                                       JsonString(event), paramsJson);
  if (file.is_open() && bytes + line.size() > maxBytes) DropOlderHalf();
  if (!file.is_open()) return;
  file.clear();  // A disk that was full may have room again.
  file << line << std::flush;
  bytes += line.size();
}

void Journal::Open() {
  // Opening a pipe would wait for a reader, for good.
  std::error_code unknown;
  if (const auto status = std::filesystem::status(path, unknown);
      std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    return Log::Warning("{} is not a regular file, so nothing is written to it", path);
  }
  file.open(path, std::ios::app | std::ios::binary);
  if (!file.is_open()) return Log::Warning("Cannot write {}", path);
  bytes = std::filesystem::file_size(path, unknown);
  if (unknown) bytes = 0;
}

// Only what is kept is read, however far the file has outgrown its limit.
void Journal::DropOlderHalf() {
  file.close();
  std::error_code unknown;
  const std::uintmax_t size = std::filesystem::file_size(path, unknown);
  std::string kept(unknown ? 0 : std::min<std::uintmax_t>(size, maxBytes / 2), '\0');
  std::ifstream old(path, std::ios::binary);
  if (unknown || !old.seekg(static_cast<std::streamoff>(size - kept.size())).read(kept.data(), std::ssize(kept))) {
    return Log::Warning("Cannot read {}", path);
  }
  try {
    const std::size_t cut = kept.find('\n');
    WriteFile(path, cut == kept.npos ? "" : std::string_view(kept).substr(cut + 1));
    Open();
  } catch (const ContentError& error) {
    Log::Warning("{}", error.what());
  }
}

}  // namespace tg
