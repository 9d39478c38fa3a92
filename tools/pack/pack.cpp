#include "pack.h"

#include <algorithm>
#include <filesystem>

#include "archives.h"
#include "core/resources/resource_loader_config.h"
#include "engine/assets/builtin.h"
#include "engine/assets/zip_file.h"
#include "engine/base/files.h"
#include "engine/run/run.h"
#include "engine/scene/template.h"
#include "engine/skeletons/skeleton_data.h"
#include "gather.h"

namespace tg {
namespace {

// A run on a content folder, whose logged errors are faults.
struct TrialRun {
  TrialRun(const std::string& folder, const GameRules& game, Report& report) : run({.contentDir = folder}) {
    Log::Written().Connect(WholeRun(), [&report](LogLevel level, const std::string& message) {
      if (level == LogLevel::Error) report.Add(message);
    });
    game.registerComponents();
  }

  Run run;
};

// Which archive needs which is not known before the templates have been tried, so for that everything is built in.
void WriteTrialFolder(const Catalog& catalog, const std::string& folder) {
  ZipEntries entries;
  for (const auto& [path, entry] : catalog) {
    entries[path] = entry.Kind() == AssetKind::Texture ? PackBytes(AssetKind::Texture, "") : entry.packed;
  }
  WriteFile(folder + kBuiltinArchive, BuildZip(entries));
}

// Loads it with the code that ships, and gives the paths of the assets that this took.
std::vector<std::string> TryOut(const std::string& path, const ReferenceCheck& check) {
  if (const auto skeleton = LoadBuiltin<SkeletonData>(path)) return skeleton->SpritePaths();
  const TemplateNeeds needs = RequireBuiltin<Template>(path)->Check();
  for (const auto& term : needs.terms) check.Term(term.where, term.name);
  std::vector<std::string> paths;
  for (const auto& asset : needs.assets) paths.push_back(asset.name);
  return paths;
}

void FindNeeds(Catalog& catalog, Report& report) {
  for (auto& [path, entry] : catalog) {
    if (entry.Kind() != AssetKind::Template && entry.Kind() != AssetKind::Skeleton) continue;
    try {
      const std::vector<std::string> needs = TryOut(path, ReferenceCheck(report));
      const std::set<std::string> distinct(needs.begin(), needs.end());
      entry.needs.assign(distinct.begin(), distinct.end());
    } catch (const std::exception& error) {
      // The line to blame may be in a base that many share, or the error may name no place at all.
      const std::string file = entry.where.substr(0, entry.where.rfind(':'));
      const std::string fault = error.what();
      report.Add(fault.starts_with(file) ? fault : fault + " (in " + file + ")");
    }
  }
}

}  // namespace

void Pack(const PackOptions& options, const GameRules& game, Report& report) {
  Catalog catalog = Gather(options, report);
  {
    WriteTrialFolder(catalog, options.scratch);
    const TrialRun trial(options.scratch, game, report);
    FindNeeds(catalog, report);
    std::filesystem::remove(options.scratch + kBuiltinArchive);
  }
  WriteArchives(std::move(catalog), options.content, options.out);

  const TrialRun trial(options.out, game, report);
  ResourceLoaderConfig::Instance().IsEditorLoadAsset = false;
  report.Try([&] { game.checkTables(ReferenceCheck(report)); });
}

}  // namespace tg
