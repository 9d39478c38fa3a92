/*
 * Advances the current clip by the frame's time, poses its tracks, then calls the handlers of the
 * events passed. Bind reads the clips and each target's rest pose once; Play and OnAnimate then
 * work from those. `current` points into `clips`, so that vector must not change once a clip has
 * been played.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/render/drawable.h"
#include "engine/run/time.h"
#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"

namespace tg {

void Animator::Track::Apply(float at) const {
  // Keys are offsets from rest: with a rest x of 100, a key of -20 puts the object at 80. Scale
  // multiplies instead, so a key of 1 changes nothing.
  if (!move.Empty()) target->SetAnchoredPosition(restPosition + move.At(at));
  if (!rotate.Empty()) target->SetLocalRotation(restRotation + rotate.At(at).x);
  if (!scale.Empty()) target->SetLocalScale(restScale * scale.At(at));
  if (alpha.Empty()) return;
  // A canvas group takes the alpha even when the object also has a drawable.
  if (auto* group = target->Get<CanvasGroup>()) return group->SetAlpha(alpha.At(at).x);
  target->Require<Drawable>().SetAlpha(alpha.At(at).x);
}

void Animator::Track::Restore() const {
  if (!move.Empty()) target->SetAnchoredPosition(restPosition);
  if (!rotate.Empty()) target->SetLocalRotation(restRotation);
  if (!scale.Empty()) target->SetLocalScale(restScale);
}

void Animator::Bind(Binder& bind) {
  bind.Field("realTime", realTime);
  if (const Value* sources = bind.Data("clips")) {
    for (const Value& source : sources->items) clips.push_back(ReadClip(bind, source));
  }
  if (const Value* name = bind.Data("play")) {
    firstClip = name->AsText();
    if (!FindClip(firstClip)) name->Fail("there is no clip '" + firstClip + "'");
  }
}

Animator::Clip Animator::ReadClip(Binder& bind, const Value& source) {
  source.AllowOnly({"duration", "loop", "events", "tracks"});
  Clip clip{source.key, source["duration"].AsFloat()};
  if (clip.duration <= 0) source.Fail("a clip's duration must be above 0");
  source.ReadKey("loop", clip.loop);
  if (const Value* events = source.Find("events")) {
    for (const Value& event : events->items) {
      // An event at exactly the duration is allowed, and OnAnimate still fires it.
      if (event[0].AsFloat() > clip.duration) event.Fail("the event comes after the clip's end");
      clip.events.emplace_back(event[0].AsFloat(), bind.HandlerNamed(event[1]));
    }
  }
  const Value* tracks = source.Find("tracks");
  if (!tracks) return clip;
  for (const Value& keys : tracks->items) {
    keys.AllowOnly({"move", "rotate", "scale", "alpha"});
    Handle<Object> target;
    // The track's key names its target, so it is wrapped as a scalar for the binder to resolve,
    // with the file and line kept.
    bind.Read(Value{.kind = Value::Kind::Scalar, .text = keys.key, .file = keys.file, .line = keys.line}, target);
    if (keys.Find("alpha") && !target->Get<CanvasGroup>() && !target->Get<Drawable>()) {
      keys.Fail("only a canvas group or a drawable has an alpha");
    }
    clip.tracks.push_back({target, Curve(keys.Find("move")), Curve(keys.Find("rotate")), Curve(keys.Find("scale")),
                           Curve(keys.Find("alpha")), target->AnchoredPosition(), target->LocalScale(),
                           target->LocalRotation()});
  }
  return clip;
}

const Animator::Clip* Animator::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &Clip::name);
  return found == clips.end() ? nullptr : &*found;
}

void Animator::Play(std::string_view clipName) {
  const Clip* next = FindClip(clipName);
  if (!next) throw std::logic_error(Self().Path() + " has no clip " + std::string(clipName));
  // Must come before the new clip's first pose, or an object that only the old clip keys would
  // stay displaced.
  if (current) std::ranges::for_each(current->tracks, &Track::Restore);
  current = next;
  time = 0;
  // Shows OnAnimate that a handler started a clip, even the same one again, which `current` could
  // not tell.
  ++plays;
  for (const Track& track : current->tracks) track.Apply(0);
}

void Animator::OnEnable() {
  if (!firstClip.empty()) Play(firstClip);
}

void Animator::OnAnimate() {
  // A clip that does not loop ends with its time at or past the duration and rests there;
  // `current` stays set.
  if (!current || time >= current->duration) return;
  const Clip& clip = *current;
  const float from = time, to = time + (realTime ? Time::RealDelta() : Time::Delta());
  const bool reachesEnd = to >= clip.duration;
  // With a duration of 1, a step from 0.75 to 1.25 wraps to 0.25: events from 0.75 on fire first,
  // then those from 0 up to 0.25.
  time = reachesEnd && clip.loop ? std::fmod(to, clip.duration) : to;
  for (const Track& track : clip.tracks) track.Apply(time);

  const unsigned play = plays;
  const auto pass = [&](float begin, float end) {
    for (const auto& [at, handler] : clip.events) {
      // The range is half open, so an event on the border of two frames fires in the later one
      // only.
      if (at >= begin && at < end && plays == play && Running()) handler();
    }
  };
  // After a loop's end the clip counts as having started at 0, so that an early event is not stepped over.
  const float wrapped = time < to ? time : 0;
  pass(from, reachesEnd ? INFINITY : to);
  pass(0, wrapped);
}

}  // namespace tg
