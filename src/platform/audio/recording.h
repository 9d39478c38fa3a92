#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/builtin.h"
#include "engine/base/math.h"

namespace tg {

// What a voice plays: frames of a left and a right sample, at this rate.
class Recording {
 public:
  static constexpr int kSampleRate = 44100;
  using Samples = std::vector<std::int16_t>;  // Left and right by turns.

  static std::shared_ptr<Recording> Of(Samples samples);
  // Decodes the file bit by bit as it is read, so it serves one voice only, and is quick only when read in order. Null
  // unless the file is a stereo Ogg Vorbis of our rate.
  static std::shared_ptr<Recording> Streamed(AssetPtr<BytesAsset> file);

  virtual ~Recording() = default;
  virtual std::size_t Frames() const = 0;
  virtual Vec2 At(std::size_t frame) = 0;
};

}  // namespace tg
