/*
 * Fills the catalog in a fixed order: atlases first, then fonts, tables and sounds, data and
 * terms, skeletons and templates. Files go in as raw bytes, while YAML becomes values that first
 * have inheritance resolved, for skeletons and templates, and then pass through AddValue. Most
 * faults land in the report and the work goes on, so the catalog may be incomplete when it is
 * returned.
 */
#include "gather.h"

#include "atlases.h"
#include "engine/base/files.h"
#include "engine/base/yaml.h"
#include "engine/scene/template.h"
#include "engine/skeletons/skeleton_data.h"
#include "glyph_check.h"
#include "inheritance.h"
#include "term_list.h"

namespace tg {
namespace {

class Gatherer {
 public:
  // Opens both fonts at once; one that does not load throws out of Gather instead of being
  // reported here.
  Gatherer(const PackOptions& options, Catalog& catalog, Report& report)
      : options(options), catalog(catalog), report(report), glyphs({options.mainFont, options.fallbackFont}) {}

  void AddFiles() {
    AddBytes("Fonts/Main", options.mainFont);
    AddBytes("Fonts/Fallback", options.fallbackFont);
    for (const SourceFile& file : ListFiles(options.tables, "")) AddBytes(file.name, file.path);
    for (const SourceFile& file : ListFiles(options.sounds, "")) {
      if (file.name == "sounds.yaml") {
        AddValue("Sounds/sounds", AssetKind::Data, ReadYamlFile(file.path));
      } else {
        AddBytes("Sounds/" + file.name, file.path);
      }
    }
  }

  void AddDataAndTerms() {
    const Documents data = ReadDocuments(options.content + "/data", report);
    for (const auto& [name, value] : data) AddValue(name, AssetKind::Data, value);
    // Terms cannot be joined without the languages. This also happens if the file exists but did
    // not parse, since ReadDocuments leaves such a file out.
    if (!data.contains("Languages")) return report.Add(options.content + "/data/Languages.yaml: it is needed");
    const Documents terms = ReadDocuments(options.content + "/terms", report);
    AddValue("Terms", AssetKind::Data, JoinTerms(terms, data.at("Languages"), report));
  }

  void AddSkeletons() {
    for (const auto& [name, value] : ReadResolved("/skeletons")) {
      // Rigs are resolved with the rest so that skeletons can build on them, but are not packed
      // themselves.
      if (name.starts_with("Rigs/")) continue;
      AddValue(SkeletonData::PathOf(name), AssetKind::Skeleton, value, ArchiveName("spines"));
    }
  }

  void AddTemplates() {
    for (const auto& [name, value] : ReadResolved("/templates")) {
      // These serve only as bases. The added slash makes a top-level "Base" match as well, while
      // "Hero/DataBase" does not.
      if (name.starts_with("Common/") || ("/" + name).ends_with("/Base")) continue;
      const std::string folder = name.substr(0, name.find('/'));
      // The first folder picks the archive: "Hero/Big" goes into "prefabs_hero.ab".
      const std::string archive = folder == "Builtin" ? "" : ArchiveName("prefabs/" + folder);
      AddValue(Template::PathOf(name), AssetKind::Template, value, archive);
    }
  }

 private:
  Documents ReadResolved(const std::string& folder) {
    return ResolveInheritance(ReadDocuments(options.content + folder, report), report);
  }
  void AddBytes(const std::string& path, const std::string& file) {
    // If the path is taken, the earlier asset stays and this one becomes a fault.
    report.Try([&] { catalog.Add(path, {PackBytes(AssetKind::Bytes, ReadFile(file)), "", file}); });
  }
  void AddValue(const std::string& path, AssetKind kind, const Value& value, const std::string& archive = "") {
    // A missing glyph is reported, but the value is packed all the same.
    if (kind != AssetKind::Skeleton) glyphs.Check(value, report);
    report.Try([&] { catalog.Add(path, {PackValue(kind, value), archive, value.Where()}); });
  }

  const PackOptions& options;
  Catalog& catalog;
  Report& report;
  GlyphCheck glyphs;
};

}  // namespace

Catalog Gather(const PackOptions& options, Report& report) {
  Catalog catalog;
  AddAtlases(options.content + "/art", options.cache, catalog, report);
  Gatherer gatherer(options, catalog, report);
  gatherer.AddFiles();
  gatherer.AddDataAndTerms();
  gatherer.AddSkeletons();
  gatherer.AddTemplates();
  return catalog;
}

}  // namespace tg
