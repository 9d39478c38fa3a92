#pragma once

#include "engine/assets/asset.h"
#include "engine/base/value.h"

namespace tg {

class Sprite;

// An entry of an archive is one of these as a byte, and then what that kind needs.
enum class AssetKind : unsigned char {
  Bytes,    // The file.
  Texture,  // The PNG file.
  Data,     // A value, as are the next three.
  Template,
  Skeleton,
  Manifest,
  Sprite,
  BuiltinLink,  // Nothing: it stands for the built-in asset of the same path.
};

std::string PackBytes(AssetKind kind, std::string_view bytes);
std::string PackValue(AssetKind kind, const Value& value);
std::string PackSprite(const Sprite& sprite, const std::string& texturePath);

// Main thread only. A sprite's texture and a skeleton's sprites must be within reach of FindAsset.
AssetPtr<Asset> UnpackAsset(const std::string& path, std::string_view packed);

}  // namespace tg
