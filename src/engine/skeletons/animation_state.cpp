/*
 * Moves clip times forward on the tracks and signals what happens on the way. Replace is the one
 * place where a track changes clip, and it raises `changes`. Advance compares that count after
 * emitting, to notice that a listener has put something else on the track.
 */
#include "engine/skeletons/animation_state.h"

#include <algorithm>

namespace tg {

constexpr float kMixSeconds = 0.08f;

void AnimationState::SetAnimation(int track, const Clip& clip, bool loop) {
  // A figure's first clip has nothing to blend from: the rest pose would flash up before an entrance.
  const bool first = track == 0 && !tracks[0].current.clip;
  Replace(tracks.at(track), {&clip, 0, loop}, first ? 0 : kMixSeconds);
  started.Emit(clip.name);
}

void AnimationState::SetEmptyAnimation(int track, float mixSeconds) {
  // A track that is already empty is left alone, so a blend out under way does not start over.
  if (tracks.at(track).current.clip) Replace(tracks[track], {}, mixSeconds);
}

void AnimationState::ClearTracks() {
  for (Track& track : tracks) Replace(track, {}, 0);
}

void AnimationState::Replace(Track& track, Playing next, float mixSeconds) {
  const Playing old = track.current;
  // The track is complete before `ended` is emitted, so a listener sees the new clip and may
  // replace it in turn.
  track = {next, mixSeconds > 0 ? old : Playing(), mixSeconds, 0, track.changes + 1};
  if (old.clip) ended.Emit(old.clip->name);
}

void AnimationState::Advance(float seconds) {
  const float scaled = seconds * timeScale;
  for (Track& track : tracks) Advance(track, scaled);
}

void AnimationState::Advance(Track& track, float seconds) {
  track.mixElapsed += seconds;
  const unsigned changes = track.changes;
  Playing& playing = track.current;
  // Each pass goes at most to the clip's end. A looping 1 s clip at 0.75 advanced by 0.5 first
  // reaches 1 and completes, then starts at 0 and spends the other 0.25. Without looping, the time
  // stays at the duration and the loop ends.
  while (seconds > 0 && playing.clip && playing.time < playing.clip->duration) {
    const Clip& clip = *playing.clip;
    const float from = playing.time;
    const bool reachesEnd = from + seconds >= clip.duration;
    const float to = reachesEnd ? clip.duration : from + seconds;
    seconds = reachesEnd ? seconds - (to - from) : 0;
    playing.time = reachesEnd && playing.loop ? 0 : to;

    for (const auto& [time, name] : clip.events) {
      // An event exactly at `to` is left for the next advance, where it equals `from`; at the
      // clip's end there is none, so it goes out now.
      if (time >= from && (time < to || reachesEnd) && track.changes == changes) event.Emit(name);
    }
    if (reachesEnd && track.changes == changes) completed.Emit(clip.name);
    if (track.changes != changes) return;
  }
}

}  // namespace tg
