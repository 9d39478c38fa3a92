/*
 * Reads a figure's description into bones, slots and clips that refer to each other by index. The
 * order of reading matters: slots look up bones, and clips look up both, so the slots must have
 * their final order before ReadClip stores an index. Names are resolved through RequireIndex,
 * which fails at the place of the bad name. SkeletonPose later uses these indices without checking
 * them.
 */
#include "engine/skeletons/skeleton_data.h"

#include <algorithm>

namespace tg {
namespace {

// Gives the first entry with the name, or -1.
template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &Named::name);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Searches only what has been read so far when the list is still being filled, hence "before this"
// in the message.
template <class Named>
int RequireIndex(const std::vector<Named>& list, const std::string& name, const Value& place, const char* kind) {
  const int index = IndexOf(list, name);
  if (index < 0) place.Fail(std::string("there is no ") + kind + " '" + name + "' before this");
  return index;
}

SkeletonData::Pose ReadPose(const Value& source) {
  SkeletonData::Pose pose;
  source.ReadKey("at", pose.position);
  source.ReadKey("rotation", pose.rotation);
  source.ReadKey("scale", pose.scale);
  return pose;
}

const std::vector<Value>& ItemsOf(const Value& source, std::string_view key) {
  // Static, because the reference returned for a missing key must outlive the call.
  static const std::vector<Value> kNone;
  const Value* value = source.Find(key);
  return value ? value->items : kNone;
}

}  // namespace

SkeletonData::SkeletonData(const Value& source) {
  source.AllowOnly({"art", "bones", "slots", "clips"});
  source.ReadKey("art", art);
  for (const Value& bone : source["bones"].items) {
    bone.AllowOnly({"parent", "at", "rotation", "scale"});
    const Value* parent = bone.Find("parent");
    // The parent is sought among the bones already read, so its index is lower than the child's.
    // SkeletonPose::Update needs that order to place bones in one pass. A bone without a parent
    // gets -1.
    bones.push_back({bone.key, parent ? RequireIndex(bones, parent->AsText(), *parent, "bone") : -1, ReadPose(bone)});
  }
  ReadSlots(source["slots"]);
  for (const Value& clip : ItemsOf(source, "clips")) clips.push_back(ReadClip(clip));
}

void SkeletonData::ReadSlots(const Value& source) {
  for (const Value& entry : source.items) {
    entry.AllowOnly({"bone", "sprite", "behind", "at", "rotation", "scale", "color", "alpha", "additive"});
    const Pose pose = ReadPose(entry);
    Slot slot{entry.key, RequireIndex(bones, entry["bone"].AsText(), entry, "bone"),
              Affine::From(pose.position, pose.rotation, pose.scale), ReadSprite(entry["sprite"])};
    entry.ReadKey("color", slot.color);
    entry.ReadKey("alpha", slot.color.a);
    entry.ReadKey("additive", slot.additive);
    slots.push_back(std::move(slot));
  }
  // A second pass, so that a slot may go behind one written after it. With slots A, B, C and C
  // behind A, C is taken out, A is found at 0, and C goes in there: C, A, B.
  for (const Value& entry : source.items) {
    const Value* behind = entry.Find("behind");
    if (!behind) continue;
    const auto from = slots.begin() + IndexOf(slots, entry.key);
    Slot slot = std::move(*from);
    slots.erase(from);
    // The index is looked up after the erase, as removal may have shifted the target. A slot named
    // as behind itself is no longer in the list and fails.
    slots.insert(slots.begin() + RequireIndex(slots, behind->AsText(), *behind, "slot"), std::move(slot));
  }
}

SkeletonData::Clip SkeletonData::ReadClip(const Value& source) {
  source.AllowOnly({"duration", "events", "bones", "slots"});
  Clip clip{source.key, source["duration"].AsFloat()};
  // Negated so that a NaN is refused as well. AnimationState::Advance would never move or complete
  // a clip without length.
  if (!(clip.duration > 0)) source.Fail("a clip's duration must be above 0");
  for (const Value& event : ItemsOf(source, "events")) {
    // An event exactly at the end is allowed; Advance emits it just before `completed`.
    if (event[0].AsFloat() > clip.duration) event.Fail("the event comes after the clip's end");
    clip.events.emplace_back(event[0].AsFloat(), event[1].AsText());
  }
  for (const Value& keys : ItemsOf(source, "bones")) {
    keys.AllowOnly({"move", "rotate", "scale"});
    clip.bones.push_back({RequireIndex(bones, keys.key, keys, "bone"), Curve(keys.Find("move")),
                          Curve(keys.Find("rotate")), Curve(keys.Find("scale"))});
  }
  for (const Value& keys : ItemsOf(source, "slots")) {
    keys.AllowOnly({"alpha", "sprite"});
    SlotKeys slot{RequireIndex(slots, keys.key, keys, "slot"), Curve(keys.Find("alpha"))};
    for (const Value& key : ItemsOf(keys, "sprite")) slot.sprites.emplace_back(key[0].AsFloat(), ReadSprite(key[1]));
    clip.slots.push_back(std::move(slot));
  }
  return clip;
}

SpritePtr SkeletonData::ReadSprite(const Value& name) {
  // A bare name lies in the figure's own `art` folder: with art "hero", "arm" becomes "hero/arm".
  // A name with a slash is taken as it is.
  const std::string fullName = name.AsText().find('/') == std::string::npos ? art + "/" + name.text : name.text;
  // The cast gives null for an asset of another kind, which then fails like a missing one.
  SpritePtr sprite = std::dynamic_pointer_cast<const Sprite>(FindAsset(Sprite::PathOf(fullName)));
  if (!sprite) name.Fail("there is no sprite '" + fullName + "'");
  // Slots and clips often share a sprite, so its path is noted only once.
  if (std::ranges::count(spritePaths, sprite->path) == 0) spritePaths.push_back(sprite->path);
  return sprite;
}

std::string SkeletonData::PathOf(std::string_view name) {
  return "Assets/MainResources/Spines/" + std::string(name) + "/lensor_SkeletonData.asset";
}

const SkeletonData::Clip* SkeletonData::FindClip(std::string_view name) const {
  const int index = IndexOf(clips, name);
  // Points into `clips`, so it holds only while this data lives and that list stays unchanged.
  return index < 0 ? nullptr : &clips[index];
}

int SkeletonData::FindBone(std::string_view name) const { return IndexOf(bones, name); }

}  // namespace tg
