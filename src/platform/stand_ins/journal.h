#pragma once

#include <cstdint>

#include "engine/base/files.h"
#include "services/params.h"

namespace tg {

// analytics.jsonl in the data folder: all that the stand-in services were sent, a line each. When it outgrows its
// limit, the older half is dropped. A run without a data folder, or whose file cannot be written, keeps nothing.
// Never pass it an id or a key.
class Journal {
 public:
  void Record(std::string_view service, std::string_view event, const Params& params = {});
  void RecordJson(std::string_view service, std::string_view event, std::string_view paramsJson);

  std::uintmax_t maxBytes = 4 << 20;

 private:
  void Open();
  void DropOlderHalf();

  std::string path;
  OpenFile file{nullptr, std::fclose};
  std::uintmax_t bytes = 0;
};

}  // namespace tg
