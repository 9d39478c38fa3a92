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
  file.open(path, std::ios::app | std::ios::binary);
  if (!file.is_open()) return Log::Warning("Cannot write {}", path);
  std::error_code error;
  bytes = std::filesystem::file_size(path, error);
  if (error) bytes = 0;
}

void Journal::DropOlderHalf() {
  file.close();
  try {
    const std::string all = ReadFile(path);
    const std::size_t cut = all.find('\n', all.size() - std::min<std::size_t>(all.size(), maxBytes / 2));
    WriteFile(path, cut == all.npos ? "" : std::string_view(all).substr(cut + 1));
    Open();
  } catch (const ContentError& error) {
    Log::Warning("{}", error.what());
  }
}

}  // namespace tg
