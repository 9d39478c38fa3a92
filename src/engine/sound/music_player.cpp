/*
 * Holds a handle to the current track and, while a playlist plays, the index of its entry. Play
 * and Stop clear that index, and only PlayEntry sets it. Step looks in each frame whether the
 * track has run out, and moves on if so.
 */
#include "engine/sound/music_player.h"

#include "engine/run/run.h"
#include "engine/sound/sound_system.h"

namespace tg {
namespace {

constexpr float kChangeoverFade = 0.35f;

}  // namespace

MusicPlayer::MusicPlayer() {
  // Ahead of the sound system's step, while a track that was stopped can still be told from one that ran out.
  Run::Current().Every(Phase::Layout, [this] { Step(); });
}

MusicPlayer& MusicPlayer::Current() { return RunLocal<MusicPlayer>(); }

Handle<AudioObject> MusicPlayer::Play(std::string_view id, const PlayOptions& options) {
  Stop(kChangeoverFade);
  PlayOptions held = options;
  held.paused |= !enabled;
  return track = SoundSystem::Current().Play(id, held);
}

// An ended or stopping sound can live on for a while, so a handle that is not null is not enough.
Handle<AudioObject> MusicPlayer::Track() const {
  return track && !track->Stopping() && !track->Ended() ? track : nullptr;
}

bool MusicPlayer::Stop(float fadeOut) {
  place.reset();
  if (!Track()) return false;
  track->Stop(fadeOut);
  return true;
}

bool MusicPlayer::Pause(float fadeOut) {
  if (!Track()) return false;
  track->Pause(fadeOut);
  return true;
}

bool MusicPlayer::Unpause(float fadeIn) {
  if (!Track() || !enabled) return false;
  track->Unpause(fadeIn);
  return true;
}

void MusicPlayer::SetEnabled(bool value) {
  if (enabled == value) return;
  enabled = value;
  enabled ? Unpause(0) : Pause(0);
}

void MusicPlayer::SetPlaylist(std::vector<std::string> ids) {
  playlist = std::move(ids);
  place.reset();
}

int MusicPlayer::Enqueue(std::string_view id) {
  playlist.emplace_back(id);
  return static_cast<int>(playlist.size());
}

Handle<AudioObject> MusicPlayer::PlayPlaylist() { return playlist.empty() ? nullptr : PlayEntry(0); }

Handle<AudioObject> MusicPlayer::Skip(int tracks) { return place ? PlayEntry(*place + tracks) : nullptr; }

Handle<AudioObject> MusicPlayer::PlayEntry(int index) {
  const int count = static_cast<int>(playlist.size());
  // Brings any index into range: with 3 tracks, -1 gives 2 and 3 gives 0.
  index = (index % count + count) % count;
  Play(playlist[index], {.once = true});
  // Set after Play, which clears it.
  place = index;
  return track;
}

void MusicPlayer::Step() {
  // A track stopped through its own handle ends the playlist too. One that ran out leaves place
  // set, and Skip moves on.
  if (track && track->Stopping()) place.reset();
  if (!Track()) Skip(1);
  // Repeated in each frame, so that a track unpaused through its handle is held again.
  if (!enabled) Pause(0);
}

}  // namespace tg
