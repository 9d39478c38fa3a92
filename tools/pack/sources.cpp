/*
 * Lists source files below a folder and parses the YAML ones on several threads, giving documents
 * keyed by their relative names.
 */
#include "sources.h"

#include <filesystem>
#include <optional>

#include "engine/base/yaml.h"
#include "parallel.h"

namespace tg {

std::vector<SourceFile> ListFiles(const std::string& folder, const std::string& extension) {
  std::vector<SourceFile> files;
  if (!std::filesystem::is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).generic_string();
    // Only the file's own name counts, not those of the folders above it.
    const bool hidden = entry.path().filename().string().starts_with('.');
    if (!entry.is_regular_file() || hidden || !name.ends_with(extension)) continue;
    files.push_back({entry.path().string(), name.substr(0, name.size() - extension.size())});
  }
  // Directory order is unspecified; sorting gives the same order on every machine.
  std::ranges::sort(files, {}, &SourceFile::name);
  return files;
}

Documents ReadDocuments(const std::string& folder, Report& report) {
  const std::vector<SourceFile> files = ListFiles(folder, ".yaml");
  // Each thread writes only its own slot, so no lock is needed. A slot still empty once InParallel
  // has joined its threads is a file that threw.
  std::vector<std::optional<Value>> parsed(files.size());
  InParallel(files.size(), report, [&](std::size_t i) { parsed[i] = ReadYamlFile(files[i].path); });
  Documents documents;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (parsed[i]) documents.emplace(files[i].name, std::move(*parsed[i]));
  }
  return documents;
}

}  // namespace tg
