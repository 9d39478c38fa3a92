#pragma once

#include "engine/render/drawable.h"
#include "engine/skeletons/skeleton_pose.h"

namespace tg {

// An animated figure, in the world or in the interface, with its origin at the object's pivot.
class SkeletonAnimation final : public Drawable {
 public:
  void Bind(Binder& bind) override;

  const SkeletonDataPtr& Data() const { return skeleton; }
  void SetData(SkeletonDataPtr data);  // Clears the tracks.
  const SkeletonData::Clip* FindClip(std::string_view name) const;
  // False, and nothing changes, when there is no such clip.
  bool Play(std::string_view clipName, bool loop, int track = 0);
  AnimationState& State() { return state; }
  // The pose of this moment, worked out anew with each call.
  const SkeletonPose& Pose() const;

  bool realTime = false;

 private:
  void OnAnimate() override;
  void Draw(Painter& painter) const override;

  SkeletonDataPtr skeleton;
  AnimationState state;
  mutable SkeletonPose pose;
};

// Keeps its object on a bone of the nearest skeleton above it.
class BoneFollower final : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnEnable() override { Follow(); }
  void OnAnimate() override { Follow(); }
  void Follow();

  Handle<SkeletonAnimation> figure;
  int bone = 0;
};

}  // namespace tg
