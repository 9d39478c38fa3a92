#include "app/content_check.h"

#include "core/resources/loader.h"
#include "core/resources/resource_manager.h"
#include "engine/assets/archive.h"
#include "engine/assets/builtin.h"
#include "engine/assets/zip_file.h"
#include "engine/run/run.h"

namespace tg {
namespace {

void ReadThrough(const std::string& path, std::uint64_t offset) {
  const ZipFile file(path, offset);
  for (const std::string& name : file.Names()) file.Read(name);
}

}  // namespace

void CheckContent() {
  ReadThrough(Run::Current().Setup().contentDir + kBuiltinArchive, 0);
  ReadThrough(Loader::GetFileUrl(ResourceFramework::ResourceManager::MANIFEST_BUNDLE), Loader::kArchiveOffset);
  for (const AssetPtr<Asset>& asset : Archive::Open(Loader::GetFileUrl(Loader::Platform))->LoadAllAssets()) {
    const auto manifest = std::dynamic_pointer_cast<const ArchiveManifest>(asset);
    if (!manifest) continue;
    for (const std::string& name : manifest->ArchiveNames())
      ReadThrough(Loader::GetFileUrl(name), Loader::kArchiveOffset);
  }
}

}  // namespace tg
