#pragma once

#include <functional>
#include <list>
#include <unordered_map>

#include "core/resources/bundle.h"

namespace tg::ResourceFramework {

// From an archive's name to the path of its file.
using GetFileCallback = std::function<std::string(const std::string&)>;

// Opens archives, each after those it depends on, and closes them at the end of the frame in which their last reference
// went. Archives that depend on each other keep each other open.
class BundleManager {
 public:
  static BundleManager& instance();

  // Takes the manifest from the platform archive, which is named after the platform and has no offset.
  void Initialize(const std::string& platform, GetFileCallback getFileCallback, std::uint64_t archiveOffset);

  // Both add a reference. An archive that is known already is given as it is, open or not.
  ABundle& Load(const std::string& name) { return Open(name, false); }
  ABundle& LoadAsync(const std::string& name) { return Open(name, true); }
  void UnLoad(ABundle* bundle);
  // Throws for a name that could lead out of the archives' folder.
  std::string GetFileUrl(const std::string& name) const;

  void OnFrame();
  void OnFrameEnd();

  std::uint64_t offset = 0;  // Where content archives begin in their files.

 private:
  ABundle& Open(const std::string& name, bool async);

  GetFileCallback m_GetFileCallback;
  std::shared_ptr<Archive> platformArchive;
  AssetPtr<ArchiveManifest> m_AssetBundleManifest;
  std::unordered_map<std::string, std::unique_ptr<ABundle>> m_BundleDic;
  std::vector<ABundleAsync*> m_AsyncList;
  std::list<ABundle*> m_NeedUnloadList;
};

}  // namespace tg::ResourceFramework
