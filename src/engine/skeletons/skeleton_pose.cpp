/*
 * Works out where the bones are and what the slots show at the current clip times. Update starts
 * from the rest pose, lays the tracks over it in order, blending where a track has just changed
 * clip, and then chains the bones into figure space. `result` and `leaving` are members that are
 * refilled on each call.
 */
#include "engine/skeletons/skeleton_pose.h"

namespace tg {

void SkeletonPose::Update(const SkeletonData& data, const AnimationState& state) {
  result.bones.clear();
  result.slots.clear();
  for (const auto& bone : data.bones) result.bones.push_back(bone.rest);
  for (const auto& slot : data.slots) result.slots.push_back({slot.sprite.get(), slot.color.a});

  for (const AnimationState::Track& track : state.Tracks()) {
    const bool mixing = track.mixElapsed < track.mixSeconds;
    if (mixing) {
      // The leaving clip is laid over the same lower tracks as the new one, so a blend on track 1
      // fades to or from what track 0 shows.
      leaving = result;
      leaving.Apply(data, track.previous);
    }
    result.Apply(data, track.current);
    // The share of the old clip falls from 1 to 0: 0.02 s into a 0.08 s mix it is 0.75.
    if (mixing) result.MixIn(leaving, 1 - track.mixElapsed / track.mixSeconds);
  }

  placed.clear();
  for (std::size_t i = 0; i < data.bones.size(); ++i) {
    const SkeletonData::Pose& pose = result.bones[i];
    const Affine local = Affine::From(pose.position, pose.rotation, pose.scale);
    // Reads the parent's finished transform, which exists already because parents come first.
    placed.push_back(data.bones[i].parent < 0 ? local : placed[data.bones[i].parent] * local);
  }
}

void SkeletonPose::Layer::Apply(const SkeletonData& data, const AnimationState::Playing& playing) {
  if (!playing.clip) return;
  for (const auto& keys : playing.clip->bones) {
    const SkeletonData::Pose& rest = data.bones[keys.bone].rest;
    SkeletonData::Pose& pose = bones[keys.bone];
    // Keys are offsets from the rest pose, not from the layer so far, so a later track replaces an
    // earlier one's value instead of adding to it.
    if (!keys.move.Empty()) pose.position = rest.position + keys.move.At(playing.time);
    if (!keys.rotate.Empty()) pose.rotation = rest.rotation + keys.rotate.At(playing.time).x;
    if (!keys.scale.Empty()) pose.scale = rest.scale * keys.scale.At(playing.time);
  }
  for (const auto& keys : playing.clip->slots) {
    if (!keys.alpha.Empty()) slots[keys.slot].alpha = keys.alpha.At(playing.time).x;
    for (const auto& [time, sprite] : keys.sprites) {
      // The last listed key whose time has come wins; before the first, the slot keeps the sprite
      // it had.
      if (time <= playing.time) slots[keys.slot].sprite = sprite.get();
    }
  }
}

void SkeletonPose::Layer::MixIn(const Layer& other, float share) {
  for (std::size_t i = 0; i < bones.size(); ++i) {
    bones[i].position = Lerp(bones[i].position, other.bones[i].position, share);
    bones[i].scale = Lerp(bones[i].scale, other.bones[i].scale, share);
    // The short way round, or a wheel would spin back through all its turns.
    bones[i].rotation += std::remainder(other.bones[i].rotation - bones[i].rotation, 360.0f) * share;
  }
  // Sprites are not blended: the new clip's picture shows from the start of the mix.
  for (std::size_t i = 0; i < slots.size(); ++i) slots[i].alpha = Lerp(slots[i].alpha, other.slots[i].alpha, share);
}

}  // namespace tg
