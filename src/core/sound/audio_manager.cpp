/*
 * Translates each static request into a call on the run's current sound system or its music
 * player, which hold all the state. Ordinary sounds, categories and items go to the first, music
 * and its playlist to the second. Requests for several sounds fetch a list and act on its members
 * one by one, and the flag passed with the fetch decides whether paused sounds are among them. The
 * component itself only registers its handle and loads the sounds.
 */
#include "core/sound/audio_manager.h"

#include "engine/run/run_local.h"
#include "engine/sound/music_player.h"
#include "engine/sound/sound_list.h"

namespace tg {
namespace {

// Asked for anew at each request, so nothing here holds on to the system of an earlier run.
SoundSystem& Sounds() { return SoundSystem::Current(); }
MusicPlayer& Music() { return MusicPlayer::Current(); }

}  // namespace

AudioManager* AudioManager::Instance() { return RunLocal<Handle<AudioManager>>(); }

void AudioManager::OnCreate() {
  // Registered first, so that Instance already answers while the sounds load.
  RunLocal<Handle<AudioManager>>() = this;
  LoadBuiltinSounds();
}

Handle<AudioObject> AudioManager::Play(SoundId id, const PlayOptions& options) { return Sounds().Play(id, options); }

Handle<AudioObject> AudioManager::PlayAfter(SoundId id, const AudioObject* playing, float volume, float startTime) {
  // The delay is measured once, at this call: with 1.5 seconds left on the other sound, this one
  // is asked to start 1.5 seconds from now. Pausing or stopping the other sound later does not
  // change that figure. Without another sound the delay is 0.
  return Play(id, {.volume = volume, .delay = playing ? playing->TimeLeft() : 0, .startTime = startTime});
}

bool AudioManager::Stop(SoundId id, float fadeOutLength) {
  // Paused sounds are included, or they could be resumed after the stop. The result tells whether
  // any sound was found, not whether it is silent yet, since a fade may still be running.
  const AudioObjects playing = Sounds().PlayingWithId(id, true);
  for (AudioObject* sound : playing) sound->Stop(fadeOutLength);
  return !playing.empty();
}

void AudioManager::StopAll(float fadeOutLength) {
  // The music player gets its own Stop, and the loop then covers every sound that the system
  // lists, paused ones too.
  Music().Stop(fadeOutLength);
  for (AudioObject* sound : Sounds().Playing(true)) sound->Stop(fadeOutLength);
}

void AudioManager::PauseAll(float fadeOutLength) {
  // Leaves out the sounds that are paused already, so they get no second Pause.
  for (AudioObject* sound : Sounds().Playing(false)) sound->Pause(fadeOutLength);
}

void AudioManager::UnpauseAll(float fadeInLength) {
  // Paused sounds are listed only when asked for, hence true. Sounds that are not paused get the
  // call as well.
  for (AudioObject* sound : Sounds().Playing(true)) sound->Unpause(fadeInLength);
}

void AudioManager::PauseCategory(std::string_view name, float fadeOutLength) {
  for (AudioObject* sound : Sounds().PlayingInCategory(name, false)) sound->Pause(fadeOutLength);
}

void AudioManager::UnpauseCategory(std::string_view name, float fadeInLength) {
  for (AudioObject* sound : Sounds().PlayingInCategory(name, true)) sound->Unpause(fadeInLength);
}

void AudioManager::DetachAllAudios(const Object& object) { Sounds().DetachFrom(object); }

// A paused sound does not count as playing here, although Stop would still find it.
bool AudioManager::IsPlaying(SoundId id) { return GetPlayingAudioObjectsCount(id, false) > 0; }

AudioObjects AudioManager::GetPlayingAudioObjects(SoundId id, bool includePausedAudio) {
  return Sounds().PlayingWithId(id, includePausedAudio);
}

AudioObjects AudioManager::GetPlayingAudioObjects(bool includePausedAudio) {
  return Sounds().Playing(includePausedAudio);
}

AudioObjects AudioManager::GetPlayingAudioObjectsInCategory(std::string_view name, bool includePausedAudio) {
  return Sounds().PlayingInCategory(name, includePausedAudio);
}

int AudioManager::GetPlayingAudioObjectsCount(SoundId id, bool includePausedAudio) {
  return static_cast<int>(GetPlayingAudioObjects(id, includePausedAudio).size());
}

Object* AudioManager::GetCurrentAudioListener() { return Sounds().listener; }

Handle<AudioObject> AudioManager::PlayMusic(SoundId id, const PlayOptions& options) {
  return Music().Play(id, options);
}
Handle<AudioObject> AudioManager::GetCurrentMusic() { return Music().Track(); }
bool AudioManager::StopMusic(float fadeOut) { return Music().Stop(fadeOut); }
bool AudioManager::PauseMusic(float fadeOut) { return Music().Pause(fadeOut); }
bool AudioManager::UnpauseMusic(float fadeIn) { return Music().Unpause(fadeIn); }
// With no current track the answer is false, and the test has to come before the track is used.
bool AudioManager::IsMusicPaused() { return Music().Track() && Music().Track()->Paused(); }
void AudioManager::EnableMusic(bool enable) { Music().SetEnabled(enable); }
bool AudioManager::IsMusicEnabled() { return Music().Enabled(); }

int AudioManager::EnqueueMusic(SoundId id) { return Music().Enqueue(id); }
std::vector<std::string> AudioManager::GetMusicPlaylist() { return Music().Playlist(); }
void AudioManager::SetMusicPlaylist(std::vector<std::string> ids) { Music().SetPlaylist(std::move(ids)); }
// Only the list is replaced. No stop is requested for a track that is playing.
void AudioManager::ClearPlaylist() { Music().SetPlaylist({}); }
Handle<AudioObject> AudioManager::PlayMusicPlaylist() { return Music().PlayPlaylist(); }
Handle<AudioObject> AudioManager::PlayNextMusicOnPlaylist() { return Music().Skip(1); }
// The sign gives the direction: 1 steps forward in the playlist and -1 steps back.
Handle<AudioObject> AudioManager::PlayPreviousMusicOnPlaylist() { return Music().Skip(-1); }
bool AudioManager::IsPlaylistPlaying() { return Music().PlaylistPlaying(); }

void AudioManager::SetCategoryVolume(std::string_view name, float volume) { Sounds().SetCategoryVolume(name, volume); }

float AudioManager::GetCategoryVolume(std::string_view name) {
  const AudioCategory* category = GetCategory(name);
  // A known category whose volume is 0 gives the same answer, so use GetCategory to tell the two
  // apart.
  return category ? category->volume : 0;
}

void AudioManager::SetGlobalVolume(float volume) { Sounds().SetGlobalVolume(volume); }
float AudioManager::GetGlobalVolume() { return Sounds().GlobalVolume(); }

AudioCategory* AudioManager::GetCategory(std::string_view name) { return Sounds().GetCategory(name); }
AudioCategory& AudioManager::NewCategory(std::string_view name) { return Sounds().NewCategory(name); }
void AudioManager::RemoveCategory(std::string_view name) { Sounds().RemoveCategory(name); }

AudioItem& AudioManager::AddToCategory(const AudioCategory& category, SoundClip clip, SoundId id) {
  // The id is only a view of the caller's text, so the item takes its own copy. Fields not named
  // here keep their defaults.
  return AddToCategory(category, {.id = std::string(id), .clip = std::move(clip)});
}

AudioItem& AudioManager::AddToCategory(const AudioCategory& category, AudioItem item) {
  // Items refer to their category by name, and whatever category the caller had put in the item is
  // overwritten.
  item.category = category.name;
  return Sounds().Add(std::move(item));
}

bool AudioManager::RemoveAudioItem(SoundId id) { return Sounds().Remove(id); }
// Valid means that an item is registered under the id, so the answer changes as items are added
// and removed.
bool AudioManager::IsValidAudioID(SoundId id) { return GetAudioItem(id) != nullptr; }
AudioItem* AudioManager::GetAudioItem(SoundId id) { return Sounds().Find(id); }

float AudioManager::GetAudioItemMaxDistance(SoundId id) {
  const AudioItem* item = GetAudioItem(id);
  // An item whose own distance is 0 looks the same as an unknown id.
  return item ? item->maxDistance : 0;
}

}  // namespace tg
