#pragma once

#include <map>

#include "core/resources/bundle_manager.h"
#include "core/resources/resource.h"

namespace tg::ResourceFramework {

// Turns asset paths into loaded assets, dependencies first, and counts who uses each. A resource whose count reaches 0
// is released at the end of the frame, so releasing and loading it again within one frame costs nothing. Misuse throws,
// and a load that failed stays registered. One that fails in the background throws from the frame step, and whoever
// waits for it, or for what needs it, is given a resource without an asset.
class ResourceManager {
 public:
  static constexpr const char* MANIFEST_BUNDLE = "manifest.ab";
  static constexpr const char* RESOURCE_ASSET_NAME = "Assets/Temp/Resource.bytes";
  static constexpr const char* BUNDLE_ASSET_NAME = "Assets/Temp/Bundle.bytes";
  static constexpr const char* DEPENDENCY_ASSET_NAME = "Assets/Temp/Dependency.bytes";

  static ResourceManager& instance();

  // Reads the lookup tables, except in editor mode, where every load gives a resource without an asset.
  void Initialize(const std::string& platform, GetFileCallback getFileCallback, bool editor, std::uint64_t offset);

  // Each adds a reference. A path that is known already is given as it is, loaded or not.
  AResource& Load(const std::string& path, bool async);
  ResourceAwaiter LoadWithAwaiter(const std::string& path);
  // Calls back once the load has ended, which may be at once, unless the owner has ended by then.
  void LoadWithCallback(const std::string& path, bool async, const Lifetime& owner, ResourceCallback callback);

  void Unload(IResource* resource);
  void Unload(const std::string& path);

  void OnFrame();
  void OnFrameEnd();

  std::map<std::string, std::string> ResourceBunldeDic;  // From an asset's path to its archive's name.
  std::map<std::string, std::vector<std::string>> ResourceDependencyDic;

 private:
  std::unique_ptr<AResource> MakeResource(bool async);

  std::unordered_map<std::string, std::unique_ptr<AResource>> m_ResourceDic;
  std::vector<AResourceAsync*> m_AsyncList;
  std::list<AResource*> m_NeedUnloadList;
  bool m_Editor = false;
};

}  // namespace tg::ResourceFramework
