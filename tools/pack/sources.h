#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/value.h"
#include "report.h"

namespace tg {

struct SourceFile {
  std::string path;
  std::string name;  // The path from the folder on, without the extension that was asked for.
};

// The files at any depth that end so, sorted. A missing folder has none.
std::vector<SourceFile> ListFiles(const std::string& folder, const std::string& extension);

using Documents = std::map<std::string, Value>;

// The folder's YAML files by name. One that does not parse is reported and left out.
Documents ReadDocuments(const std::string& folder, Report& report);

}  // namespace tg
