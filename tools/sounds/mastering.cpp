#include "mastering.h"

#include <fmt/format.h>

#include <algorithm>
#include <numbers>
#include <stdexcept>

#include "sox.h"

namespace tg {
namespace {

constexpr double kCeiling = -2;  // dB; the rest is room for the encoder's overshoot

double Decibels(double amplitude) { return 20 * std::log10(amplitude); }

double Peak(const Samples& samples) {
  float peak = 0;
  for (const float value : samples.values) peak = std::max(peak, std::abs(value));
  return peak;
}

void Amplify(Samples& samples, double decibels) {
  const auto gain = static_cast<float>(std::pow(10, decibels / 20));
  for (float& value : samples.values) value *= gain;
}

Samples HighPassed(Samples samples, double cutoff) {
  const double follow = 1 - std::exp(-2 * std::numbers::pi * cutoff / kSampleRate);
  std::vector<double> low(samples.channels);
  for (size_t i = 0; i < samples.values.size(); ++i) {
    double& level = low[i % samples.channels];
    level += follow * (samples.values[i] - level);
    samples.values[i] -= static_cast<float>(level);
  }
  return samples;
}

// The level of the loudest fifth of a second, with the bass turned down and the treble up much as the ear does. A sound
// that is over sooner is judged over its own length, as it is heard, and not as if it were spread over silence.
double Loudness(const Samples& samples) {
  const Samples body = HighPassed(samples, 100);
  const Samples treble = HighPassed(samples, 1500);
  const auto power = [&](size_t i) { return std::pow(body.values[i] + 0.6 * treble.values[i], 2); };
  const size_t window = FramesIn(0.2) * samples.channels;
  double sum = 0, highest = 0;
  for (size_t i = 0; i < samples.values.size(); ++i) {
    sum += power(i) - (i >= window ? power(i - window) : 0);
    highest = std::max(highest, sum);
  }
  return Decibels(std::sqrt(highest / static_cast<double>(std::min(window, samples.values.size()))));
}

// What rings on past the end of a loop is heard over its start, so the join is like any other moment.
void WrapAround(Samples& samples, size_t frames) {
  const size_t count = frames * samples.channels;
  for (size_t i = count; i < samples.values.size(); ++i) samples.values[i % count] += samples.values[i];
  samples.Resize(frames);
}

void TrimTail(Samples& samples) {
  const double inaudible = Peak(samples) / 500;
  size_t count = samples.values.size();
  while (std::abs(samples.values[count - 1]) < inaudible) --count;
  samples.Resize((count + samples.channels - 1) / samples.channels);
  const size_t fade = std::min(FramesIn(0.01), samples.Frames());
  for (size_t i = 0; i < fade * samples.channels; ++i) {
    samples.values[samples.values.size() - 1 - i] *=
        static_cast<float>(i / samples.channels) / static_cast<float>(fade);
  }
}

}  // namespace

Samples Master(Samples samples, const Recipe& recipe) {
  if (Peak(samples) == 0) throw std::runtime_error("the sound is silent");
  samples.Resize(samples.Frames() + FramesIn(recipe.reverb > 0 ? 2 : 0.1));
  if (recipe.reverb > 0) {
    Amplify(samples, -12 - Decibels(Peak(samples)));  // SoX clips at full scale
    samples = Reverberate(samples, recipe.reverb);
  }
  samples = HighPassed(std::move(samples), 25);
  if (recipe.loopLength > 0) {
    WrapAround(samples, FramesIn(recipe.loopLength));
  } else {
    TrimTail(samples);
  }
  Amplify(samples, recipe.loudness - Loudness(samples));
  if (const double excess = Decibels(Peak(samples)) - kCeiling; excess > 0) {
    throw std::runtime_error(
        fmt::format("it would clip: the most loudness it takes is {}", std::floor(recipe.loudness - excess)));
  }
  return samples;
}

}  // namespace tg
