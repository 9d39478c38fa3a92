#include "platform/audio/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <map>

#include "engine/run/log.h"
#include "platform/audio/mixer.h"

namespace tg {
namespace {

constexpr int kBufferFrames = 1024;  // 23 ms

// SDL_mixer runs the device and decodes the effects; the mixing is ours, which makes a loop exact and lets two tracks
// overlap. Music is streamed: decoded whole, a minute of it would take 10 MB and hold up the start.
class SdlAudioDevice final : public AudioDevice {
 public:
  SdlAudioDevice() { Mix_HookMusic(&Fill, &mixer); }

  ~SdlAudioDevice() override {
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Prepare(const SoundClip& clip) override { RecordingOf(clip); }

  std::unique_ptr<AudioVoice> Start(const SoundClip& clip, const VoiceSetup& setup) override {
    const auto recording = RecordingOf(clip);
    return recording ? mixer.Start(recording, setup) : nullptr;
  }

 private:
  static void Fill(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)});
  }

  static std::shared_ptr<Recording> Decode(const BytesAsset& file) {
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
        Mix_LoadWAV_RW(SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size())), 1), &Mix_FreeChunk);
    if (!chunk) {
      Log::Error("Cannot decode {}: {}", file.path, Mix_GetError());
      return nullptr;
    }
    const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    return Recording::Of(Recording::Samples(first, first + chunk->alen / sizeof(std::int16_t)));
  }

  std::shared_ptr<Recording> RecordingOf(const SoundClip& clip) {
    if (!clip.file) return nullptr;
    if (auto streamed = Recording::Streamed(clip.file)) return streamed;
    const auto [entry, isNew] = decoded.try_emplace(clip.file);
    if (isNew) entry->second = Decode(*clip.file);
    return entry->second;
  }

  Mixer mixer;
  std::map<AssetPtr<BytesAsset>, std::shared_ptr<Recording>> decoded;
};

// Where there is no sound card, ALSA fills the terminal with its own account of looking for one.
void QuietenAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  struct Silent {
    static void Ignore(const char*, int, const char*, int, const char*, ...) {}
  };
  if (void* set = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
    reinterpret_cast<int (*)(Handler)>(set)(Silent::Ignore);
}

}  // namespace

std::shared_ptr<AudioDevice> OpenAudioDevice() {
  QuietenAlsa();
  const bool initialized = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // No change of format is allowed, so SDL converts if the hardware wants another.
  if (initialized && Mix_OpenAudioDevice(Recording::kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0) {
    return std::make_shared<SdlAudioDevice>();
  }
  Log::Warning("No audio device, so the game is silent: {}", SDL_GetError());
  if (initialized) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

}  // namespace tg
