#pragma once

#include "engine/assets/asset.h"
#include "engine/base/value.h"

namespace tg {

// Within the content folder.
inline constexpr const char* kBuiltinArchive = "/builtin.zip";

// A file as it is: a font, a sound, a table.
class BytesAsset final : public Asset {
 public:
  std::string bytes;
};

// A YAML file, already parsed. content/data/Materials/UIGray.yaml is the built-in asset "Materials/UIGray".
class DataAsset final : public Asset {
 public:
  Value value;
};

// The built-in resources are the one archive that is always open; docs/content.md lists what it holds. A run without a
// content folder has none, and a folder whose archive is missing or damaged throws a ContentError. What is loaded stays
// for the run, so loading it again is one lookup.
AssetPtr<Asset> LoadBuiltinAsset(const std::string& path);

// Null when the path is missing or holds another kind of asset.
template <class T>
AssetPtr<T> LoadBuiltin(const std::string& path) {
  return std::dynamic_pointer_cast<const T>(LoadBuiltinAsset(path));
}

// The same, but throws a ContentError in place of null.
template <class T>
AssetPtr<T> RequireBuiltin(const std::string& path) {
  AssetPtr<T> asset = LoadBuiltin<T>(path);
  if (!asset) throw ContentError("the built-in resources lack '" + path + "'");
  return asset;
}

}  // namespace tg
