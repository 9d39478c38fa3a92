/*
 * Serves built-in assets from one archive, which BuiltinResources opens when it is constructed and
 * then holds.
 */
#include "engine/assets/builtin.h"

#include "engine/assets/archive.h"
#include "engine/run/run.h"

namespace tg {
namespace {

struct BuiltinResources {
  BuiltinResources() {
    const std::string& folder = Run::Current().Setup().contentDir;
    // Without a content folder the archive stays null, and so does every lookup.
    if (!folder.empty()) archive = Archive::Open(folder + kBuiltinArchive);
  }

  std::shared_ptr<Archive> archive;
};

}  // namespace

AssetPtr<Asset> LoadBuiltinAsset(const std::string& path) {
  const auto& archive = RunLocal<BuiltinResources>().archive;
  return archive ? archive->LoadAsset(path) : nullptr;
}

}  // namespace tg
