/*
 * Plays a skeleton's clips on an object, draws the result, and lets other objects ride on its
 * bones. OnAnimate only moves the clip times in `state`; Pose turns them into bones and slots when
 * Draw or a BoneFollower asks. BoneFollower reads that pose and sets its own object's position and
 * rotation from it.
 */
#include "engine/skeletons/skeleton_animation.h"

#include "engine/render/painter.h"
#include "engine/run/time.h"
#include "engine/scene/binder.h"

namespace tg {

void SkeletonAnimation::Bind(Binder& bind) {
  Drawable::Bind(bind);
  // Whoever holds a figure waits for the ends of its clips and follows its bones.
  bind.Required("skeleton", skeleton);
  bind.Field("realTime", realTime);
  // The skeleton must be bound by now, since Play looks the clip up in it. The clip loops on track
  // 0.
  if (const Value* clip = bind.Data("clip"); clip && !Play(clip->AsText(), true)) {
    clip->Fail("the skeleton has no clip '" + clip->text + "'");
  }
  if (const Value* needed = bind.Data("needsClips")) {
    for (const Value& clip : needed->items) {
      if (!FindClip(clip.AsText())) clip.Fail("the skeleton has no clip '" + clip.text + "'");
    }
  }
}

void SkeletonAnimation::SetData(SkeletonDataPtr data) {
  // The tracks point into the old skeleton's clips, and clearing them emits `ended` with a clip's
  // name, so this must come before the old data is let go.
  state.ClearTracks();
  skeleton = std::move(data);
}

const SkeletonData::Clip* SkeletonAnimation::FindClip(std::string_view name) const {
  return skeleton ? skeleton->FindClip(name) : nullptr;
}

bool SkeletonAnimation::Play(std::string_view clipName, bool loop, int track) {
  const SkeletonData::Clip* clip = FindClip(clipName);
  if (clip) state.SetAnimation(track, *clip, loop);
  return clip;
}

const SkeletonPose& SkeletonAnimation::Pose() const {
  // Overwrites the one cached pose, so a reference from an earlier call shows the new values too.
  if (skeleton) pose.Update(*skeleton, state);
  return pose;
}

void SkeletonAnimation::OnAnimate() { state.Advance(realTime ? Time::RealDelta() : Time::Delta()); }

void SkeletonAnimation::Draw(Painter& painter) const {
  if (!skeleton) return;
  const SkeletonPose& now = Pose();
  // Kept aside because the loop overwrites the painter's transform for each slot.
  const Affine figure = painter.state.transform;
  for (int i = 0; i < std::ssize(skeleton->slots); ++i) {
    const SkeletonData::Slot& slot = skeleton->slots[i];
    const auto& [sprite, alpha] = now.Slot(i);
    if (alpha <= 0) continue;
    // Applied from right to left: the picture is placed on its bone, the bone in the figure, the
    // figure on the canvas.
    painter.state.transform = figure * now.Bone(slot.bone) * slot.placement;
    painter.state.additive = additive || slot.additive;
    painter.Picture(*sprite, sprite->Bounds(), color * slot.color.WithAlpha(alpha));
  }
}

void BoneFollower::Bind(Binder& bind) {
  figure = Self().GetInParents<SkeletonAnimation>();
  const Value* name = bind.Data("bone");
  if (!name || !figure || !figure->Data()) bind.Fail("a BoneFollower needs a `bone` and a skeleton above it");
  bone = figure->Data()->FindBone(name->AsText());
  if (bone < 0) name->Fail("the skeleton has no bone '" + name->text + "'");
}

void BoneFollower::Follow() {
  const Affine& placed = figure->Pose().Bone(bone);
  const Object& origin = figure->Self();
  // Bones are measured in canvas pixels, which the interface uses as they are, while the world
  // needs them divided by kPixelsPerUnit.
  Self().SetPosition(origin.World().Point(placed.origin / (origin.InInterface() ? 1 : kPixelsPerUnit)));
  // The bone's angle is that of its x axis: an axis of (0, 1) gives 90 degrees.
  Self().SetRotation(origin.Rotation() + Degrees(std::atan2(placed.x.y, placed.x.x)));
}

}  // namespace tg
