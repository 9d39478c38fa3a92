/*
 * Compares a streamed recording, frame by frame, with SDL_mixer's decoding of the whole file, from
 * 5000 frames before the end to 5000 after the loop.
 */
#include "platform/audio/recording.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "engine/assets/builtin.h"
#include "engine/run/run.h"
#include "platform/audio/sdl_audio_device.h"
#include "support/content.h"

namespace tg {
namespace {

TEST(RecordingTest, StreamedMusicIsWhatDecodingItWholeGivesAlsoAcrossTheLoop) {
  const tg::Run run(WithContent());
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Mix_LoadWAV_RW needs an open device and converts to its format, so the device is opened first
  // and kept.
  const auto device = OpenAudioDevice();
  const auto file = RequireBuiltin<BytesAsset>("Sounds/home_music.ogg");
  const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> whole(
      Mix_LoadWAV_RW(SDL_RWFromConstMem(file->bytes.data(), file->bytes.size()), 1), &Mix_FreeChunk);
  const auto* samples = reinterpret_cast<const std::int16_t*>(whole->abuf);

  const auto streamed = Recording::Streamed(file);
  // A frame is two 16-bit samples, so four bytes.
  const std::size_t frames = whole->alen / 4;
  ASSERT_EQ(streamed->Frames(), frames);
  for (std::size_t played = frames - 5000; played < frames + 5000; ++played) {
    const std::size_t frame = played % frames;
    ASSERT_LT(Distance(streamed->At(frame), Vec2(samples[2 * frame], samples[2 * frame + 1])), 2) << frame;
  }
}

}  // namespace
}  // namespace tg
