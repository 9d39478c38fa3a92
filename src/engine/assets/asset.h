#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tg {

// Something loaded from an archive. Assets are shared and never change.
//
// A kind of asset that templates can refer to has a static PathOf(name), which turns the short name that content uses
// into the full path that archives use.
class Asset {
 public:
  virtual ~Asset() = default;

  std::string path;
};

template <class T>
using AssetPtr = std::shared_ptr<const T>;

// The asset of that full path in the built-in resources or in any archive that is open; null when none holds it. This
// is how one asset reaches another: whoever loaded the first has opened the archives it depends on.
AssetPtr<Asset> FindAsset(const std::string& path);

// Ends the run with one line that names the asset, for whoever cannot go on without one that the archives lack.
[[noreturn]] void NoArchiveHolds(const std::string& assetPath);

}  // namespace tg
