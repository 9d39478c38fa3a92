#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/sound/audio_name.h"
#include "engine/scene/component.h"
#include "engine/sound/sound_system.h"

namespace tg {

inline constexpr std::string_view kEffectCategory = "Effect";
inline constexpr std::string_view kBgmCategory = "Bgm";

// A sound's id as an argument: an AudioName or its text.
struct SoundId : std::string_view {
  SoundId(AudioName name) : std::string_view(EnumName(name)) {}
  SoundId(std::string_view text) : std::string_view(text) {}
  SoundId(const std::string& text) : std::string_view(text) {}
  SoundId(const char* text) : std::string_view(text) {}
};

// The game's one door to sound: AudioManager::Play(AudioName::按钮点击). It keeps nothing and passes every request on
// to the engine. Creating the component loads the game's sounds; before that, as in a test of something else, requests
// are harmless and play nothing. Fades and delays are in real seconds.
class AudioManager final : public Component {
 public:
  static AudioManager* Instance();  // Null until the component is created.

  // Null when nothing plays, as when the same sound has only just started.
  static Handle<AudioObject> Play(SoundId id, const PlayOptions& options = {});
  static Handle<AudioObject> PlayAfter(SoundId id, const AudioObject* playing, float volume = 1, float startTime = 0);
  static bool Stop(SoundId id, float fadeOutLength = 0);
  static void StopAll(float fadeOutLength = 0);
  static void PauseAll(float fadeOutLength = 0);
  static void UnpauseAll(float fadeInLength = 0);
  static void PauseCategory(std::string_view name, float fadeOutLength = 0);
  static void UnpauseCategory(std::string_view name, float fadeInLength = 0);
  static void DetachAllAudios(const Object& object);

  static bool IsPlaying(SoundId id);
  static AudioObjects GetPlayingAudioObjects(SoundId id, bool includePausedAudio);
  static AudioObjects GetPlayingAudioObjects(bool includePausedAudio);
  static AudioObjects GetPlayingAudioObjectsInCategory(std::string_view name, bool includePausedAudio);
  static int GetPlayingAudioObjectsCount(SoundId id, bool includePausedAudio);
  static Object* GetCurrentAudioListener();

  static Handle<AudioObject> PlayMusic(SoundId id, const PlayOptions& options = {});
  static Handle<AudioObject> GetCurrentMusic();
  static bool StopMusic(float fadeOut = 0);
  static bool PauseMusic(float fadeOut = 0);
  static bool UnpauseMusic(float fadeIn = 0);
  static bool IsMusicPaused();
  static void EnableMusic(bool enable);
  static bool IsMusicEnabled();

  static int EnqueueMusic(SoundId id);
  static std::vector<std::string> GetMusicPlaylist();
  static void SetMusicPlaylist(std::vector<std::string> ids);
  static void ClearPlaylist();
  static Handle<AudioObject> PlayMusicPlaylist();
  static Handle<AudioObject> PlayNextMusicOnPlaylist();
  static Handle<AudioObject> PlayPreviousMusicOnPlaylist();
  static bool IsPlaylistPlaying();

  static void SetCategoryVolume(std::string_view name, float volume);
  static float GetCategoryVolume(std::string_view name);  // 0 for an unknown category.
  static void SetGlobalVolume(float volume);
  static float GetGlobalVolume();

  static AudioCategory* GetCategory(std::string_view name);
  static AudioCategory& NewCategory(std::string_view name);
  static void RemoveCategory(std::string_view name);
  static AudioItem& AddToCategory(const AudioCategory& category, SoundClip clip, SoundId id);
  static AudioItem& AddToCategory(const AudioCategory& category, AudioItem item);
  static bool RemoveAudioItem(SoundId id);
  static bool IsValidAudioID(SoundId id);
  static AudioItem* GetAudioItem(SoundId id);
  static float GetAudioItemMaxDistance(SoundId id);  // 0 for an unknown id.

 private:
  void OnCreate() override;
};

}  // namespace tg
