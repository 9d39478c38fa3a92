/*
 * Holds sound as interleaved floats and converts between seconds and frames; a frame has one value
 * per channel, so 0.2 seconds are 8820 frames, or 17640 stereo values.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace tg {

constexpr int kSampleRate = 44100;

inline size_t FramesIn(double seconds) { return static_cast<size_t>(std::llround(seconds * kSampleRate)); }

// Interleaved audio.
struct Samples {
  size_t channels = 1;
  std::vector<float> values;

  size_t Frames() const { return values.size() / channels; }
  double Seconds() const { return static_cast<double>(Frames()) / kSampleRate; }
  void Resize(size_t frames) { values.resize(frames * channels); }
};

}  // namespace tg
