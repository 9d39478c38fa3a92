#pragma once

#include "engine/skeletons/animation_state.h"

namespace tg {

// Where a skeleton's bones are and what its slots show at one moment. Reuse one to spare its allocations.
class SkeletonPose {
 public:
  struct SlotLook {
    const Sprite* sprite;
    float alpha;
  };

  void Update(const SkeletonData& data, const AnimationState& state);

  const Affine& Bone(int index) const { return placed[index]; }  // In the skeleton's own space.
  const SlotLook& Slot(int index) const { return result.slots[index]; }

 private:
  struct Layer {
    void Apply(const SkeletonData& data, const AnimationState::Playing& playing);
    void MixIn(const Layer& other, float share);

    std::vector<SkeletonData::Pose> bones;
    std::vector<SlotLook> slots;
  };

  Layer result, leaving;
  std::vector<Affine> placed;
};

}  // namespace tg
