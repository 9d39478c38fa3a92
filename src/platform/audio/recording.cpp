/*
 * Supplies frames to the mixer from one of two sources: samples held whole in memory, or an Ogg
 * file decoded a block at a time. The streamed kind keeps one decoded block and moves it whenever
 * a frame outside it is asked for. Its constructor does not report failure but leaves the frame
 * count at 0, which Streamed turns into null.
 */
#include "platform/audio/recording.h"

#include <SDL.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace tg {
namespace {

class WholeRecording final : public Recording {
 public:
  explicit WholeRecording(Samples samples) : samples(std::move(samples)) {}

  std::size_t Frames() const override { return samples.size() / 2; }
  Vec2 At(std::size_t frame) override { return Vec2(samples[2 * frame], samples[2 * frame + 1]); }

 private:
  Samples samples;
};

SDL_RWops* Reader(void* source) { return static_cast<SDL_RWops*>(source); }

// There is no callback for closing, because the unique_ptr closes the reader.
constexpr ov_callbacks kReaderCallbacks{[](void* to, std::size_t size, std::size_t count, void* source) {
                                          return SDL_RWread(Reader(source), to, size, count);
                                        },
                                        [](void* source, ogg_int64_t offset, int whence) {
                                          // SDL answers with the new position, but vorbisfile
                                          // expects 0 for success.
                                          return SDL_RWseek(Reader(source), offset, whence) < 0 ? -1 : 0;
                                        },
                                        nullptr, [](void* source) -> long { return SDL_RWtell(Reader(source)); }};

class OggRecording final : public Recording {
 public:
  // The reader points into the file's bytes without copying them, so the file is held for as long
  // as the reader.
  explicit OggRecording(AssetPtr<BytesAsset> packed)
      : file(std::move(packed)), reader(SDL_RWFromConstMem(file->bytes.data(), file->bytes.size()), SDL_RWclose) {
    if (!reader || ov_open_callbacks(reader.get(), &ogg, nullptr, 0, kReaderCallbacks) != 0) return;
    const vorbis_info& format = *ov_info(&ogg, 0);
    // With a single stream, the rate and channels checked here hold to the end of the file.
    if (ov_streams(&ogg) == 1 && format.channels == 2 && format.rate == kSampleRate) frames = ov_pcm_total(&ogg, 0);
  }
  ~OggRecording() override { ov_clear(&ogg); }

  std::size_t Frames() const override { return frames; }
  Vec2 At(std::size_t frame) override {
    if (frame < first || frame >= first + block.size()) DecodeFrom(frame);
    return block[frame - first];
  }

 private:
  void DecodeFrom(std::size_t frame) {
    // Reading on from the end of the block needs no seek, which would be slow. The first block, at
    // frame 0, needs none either.
    if (frame != first + block.size()) ov_pcm_seek(&ogg, frame);
    first = frame;
    float** sides;
    const long count = ov_read_float(&ogg, &sides, kBlockFrames, nullptr);
    // The count is 0 at the end and negative on an error. The block is filled even then, so that
    // At has a frame to return.
    block.assign(count > 0 ? count : kBlockFrames, Vec2(0));  // What cannot be decoded is silence.
    // Vorbis gives floats around -1 to 1, and the mixer works on the scale of 16-bit samples.
    for (long i = 0; i < count; ++i) block[i] = Vec2(sides[0][i], sides[1][i]) * 32767.0f;
  }

  static constexpr int kBlockFrames = 1024;

  AssetPtr<BytesAsset> file;
  std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> reader;
  // Zeroed, so that ov_clear finds nothing to free if the file was never opened.
  OggVorbis_File ogg{};
  std::size_t frames = 0;
  std::size_t first = 0;  // Where in the file the block starts.
  std::vector<Vec2> block;
};

}  // namespace

std::shared_ptr<Recording> Recording::Of(Samples samples) {
  return std::make_shared<WholeRecording>(std::move(samples));
}

std::shared_ptr<Recording> Recording::Streamed(AssetPtr<BytesAsset> file) {
  if (!file->bytes.starts_with("OggS")) return nullptr;
  auto recording = std::make_shared<OggRecording>(std::move(file));
  return recording->Frames() > 0 ? recording : nullptr;
}

}  // namespace tg
