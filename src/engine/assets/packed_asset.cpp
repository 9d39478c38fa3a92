/*
 * Turns assets into archive entries and back. An entry is a kind byte followed by a body: raw
 * bytes, a written value, or a sprite's texture path and measures. UnpackAsset reads the byte and
 * hands the rest to ReadAsset, and a sprite reaches its texture through FindAsset while it is
 * being unpacked.
 */
#include "engine/assets/packed_asset.h"

#include <array>
#include <filesystem>

#include "engine/assets/archive.h"
#include "engine/assets/builtin.h"
#include "engine/assets/packed_value.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/skeletons/skeleton_data.h"

namespace tg {
namespace {

// In the order in which they are packed.
auto MeasuresOf(auto& sprite) {
  // Packing and reading both walk this list, twelve floats in all, so a change of order makes
  // entries already packed read wrongly.
  return std::array{&sprite.uv.min, &sprite.uv.max, &sprite.size, &sprite.pivot, &sprite.borderMin, &sprite.borderMax};
}

template <class T, class Member>
std::shared_ptr<T> AssetWith(Member T::*member, Member value) {
  auto asset = std::make_shared<T>();
  (*asset).*member = std::move(value);
  return asset;
}

std::shared_ptr<Sprite> ReadSprite(ByteReader& in) {
  auto sprite = std::make_shared<Sprite>();
  const std::string texturePath = in.String();
  // An asset of another kind at that path casts to null and counts as missing too.
  sprite->texture = std::dynamic_pointer_cast<const Texture>(FindAsset(texturePath));
  if (!sprite->texture) in.Fail("its texture '" + texturePath + "' is missing");
  for (Vec2* measure : MeasuresOf(*sprite)) {
    measure->x = in.Float();
    measure->y = in.Float();
  }
  return sprite;
}

std::shared_ptr<Asset> ReadAsset(AssetKind kind, const std::string& path, ByteReader& in) {
  switch (kind) {
    case AssetKind::Bytes:
      return AssetWith(&BytesAsset::bytes, in.Rest());
    case AssetKind::Texture:
      return AssetWith(&Texture::packed, in.Rest());
    case AssetKind::Data:
      return AssetWith(&DataAsset::value, ReadValue(in));
    case AssetKind::Template:
      // The template is named after the file alone: "a/b/Button.x" gives "Button".
      return std::make_shared<Template>(std::filesystem::path(path).stem().string(), ReadValue(in));
    case AssetKind::Skeleton:
      return std::make_shared<SkeletonData>(ReadValue(in));
    case AssetKind::Manifest:
      return std::make_shared<ArchiveManifest>(ReadValue(in));
    case AssetKind::Sprite:
      return ReadSprite(in);
    default:
      in.Fail("unknown kind of asset");
  }
}

}  // namespace

std::string PackBytes(AssetKind kind, std::string_view bytes) {
  // The byte is the kind's position in the enum, 6 for a sprite, so a kind inserted before others
  // changes what existing entries mean.
  return std::string(1, static_cast<char>(kind)).append(bytes);
}

std::string PackValue(AssetKind kind, const Value& value) {
  ByteWriter out;
  WriteValue(out, value);
  return PackBytes(kind, out.bytes);
}

std::string PackSprite(const Sprite& sprite, const std::string& texturePath) {
  ByteWriter out;
  out.String(texturePath);
  for (const Vec2* measure : MeasuresOf(sprite)) {
    out.Float(measure->x);
    out.Float(measure->y);
  }
  return PackBytes(AssetKind::Sprite, out.bytes);
}

AssetPtr<Asset> UnpackAsset(const std::string& path, std::string_view packed) {
  ByteReader in(packed, path);
  const auto kind = static_cast<AssetKind>(in.U8());
  // A link gives the built-in asset itself, not a copy, and throws when there is none.
  if (kind == AssetKind::BuiltinLink) return RequireBuiltin<Asset>(path);
  std::shared_ptr<Asset> asset = ReadAsset(kind, path, in);
  // Set while the asset is still mutable; callers get it as const.
  asset->path = path;
  return asset;
}

}  // namespace tg
