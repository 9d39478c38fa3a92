#pragma once

#include <functional>
#include <string>

#include "core/resources/iresource.h"

namespace tg {

// The door to the archives. The first load sets the resource manager up; if that fails it throws, is not tried again,
// and every later load finds nothing. A path that the lookup tables do not hold is passed over in silence.
class Loader {
 public:
  static constexpr const char* Platform = "Android";
  static constexpr int kArchiveOffset = 8;
  // Within the content folder.
  static std::string ArchiveFolder() { return std::string("/AssetBundle/") + Platform + "/"; }

  // Adds a reference that nobody releases: the asset stays for the run. Null for an asset of another kind than T.
  template <class T>
  static AssetPtr<T> LoadAsset(const std::string& path) {
    auto* resource = Load(path);
    return resource ? resource->GetAsset<T>() : nullptr;
  }
  // Loads in the background.
  static void LoadWithCallback(const std::string& path, const Lifetime& owner,
                               ResourceFramework::ResourceCallback callback);
  static Object* Instantiate(const std::string& path, Object* parent);
  static std::string GetFileUrl(const std::string& archiveName);

 private:
  static ResourceFramework::IResource* Load(const std::string& path);
  static bool CanLoad(const std::string& path);
  static void OnInit();
};

}  // namespace tg
