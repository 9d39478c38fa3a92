#pragma once

#include "engine/animation/curve.h"
#include "engine/render/sprite.h"

namespace tg {

// The bones, pictures and clips of one figure, as docs/art.md describes them. Lengths are canvas pixels.
class SkeletonData final : public Asset {
 public:
  struct Pose {
    Vec2 position, scale{1, 1};
    float rotation = 0;
  };
  struct Bone {
    std::string name;
    int parent = -1;
    Pose rest;
  };
  struct Slot {
    std::string name;
    int bone = 0;
    Affine placement;
    SpritePtr sprite;
    Color color;
    bool additive = false;
  };
  struct BoneKeys {
    int bone;
    Curve move, rotate, scale;
  };
  struct SlotKeys {
    int slot;
    Curve alpha;
    std::vector<std::pair<float, SpritePtr>> sprites;
  };
  struct Clip {
    std::string name;
    float duration = 0;
    std::vector<std::pair<float, std::string>> events;
    std::vector<BoneKeys> bones;
    std::vector<SlotKeys> slots;
  };

  // Throws a ContentError for whatever does not resolve.
  explicit SkeletonData(const Value& source);
  static std::string PathOf(std::string_view name);

  const Clip* FindClip(std::string_view name) const;
  int FindBone(std::string_view name) const;  // -1 when there is none.
  const std::vector<std::string>& SpritePaths() const { return spritePaths; }

  std::vector<Bone> bones;  // Parents first.
  std::vector<Slot> slots;  // Back to front.
  std::vector<Clip> clips;

 private:
  void ReadSlots(const Value& source);
  Clip ReadClip(const Value& source);
  SpritePtr ReadSprite(const Value& name);

  std::string art;
  std::vector<std::string> spritePaths;
};

using SkeletonDataPtr = AssetPtr<SkeletonData>;

}  // namespace tg
