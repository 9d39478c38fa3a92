/*
 * Renders a recipe by adding up its tracks, with each note the sum of its instrument's layers.
 * AddLayer computes one layer frame by frame, passing an oscillator through the filter and the
 * envelope into a mono tone; AddTrack then places that tone in the mix with gain and pan. Nothing
 * is limited here, so the mix may exceed full scale until Master sets its level.
 */
#include "synth.h"

#include <algorithm>
#include <map>
#include <numbers>
#include <random>
#include <tuple>

namespace tg {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTurn = 2 * kPi;
constexpr double kSixtyDecibels = 6.9078;  // ln 1000
constexpr double kHighestTone = 16000;

// Rounds off the jump of a saw or square wave, which would otherwise alias.
double EdgeCorrection(double phase, double stride) {
  // phase runs from 0 to 1 and stride is its advance per frame. At phase 0 this is -1, which lifts
  // the saw from -1 to 0, the middle of its jump.
  if (phase < stride) return -std::pow(1 - phase / stride, 2);
  if (phase > 1 - stride) return std::pow(1 + (phase - 1) / stride, 2);
  return 0;
}

double Fraction(double value) { return value - std::floor(value); }

double Oscillate(Wave wave, double phase, double stride, std::minstd_rand& noise) {
  const auto saw = [stride](double at) { return 2 * at - 1 - EdgeCorrection(at, stride); };
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTurn * phase);
    case Wave::Triangle:
      return 1 - 4 * std::abs(Fraction(phase + 0.25) - 0.5);
    case Wave::Square:
      // Two saws half a turn apart differ by 1 or -1: at phase 0.1 this is 0.2 - (-0.8) = 1.
      return saw(Fraction(phase + 0.5)) - saw(phase);
    case Wave::Saw:
      return saw(Fraction(phase + 0.5));
    case Wave::Noise:
      return 2.0 * static_cast<double>(noise()) / std::minstd_rand::max() - 1;
  }
  return 0;
}

// A two-pole state-variable filter, which stays stable while its cutoff sweeps.
class Filter {
 public:
  double Apply(const Layer& layer, double input, double progress) {
    if (layer.filter == FilterKind::None) return input;
    // Sweeps by equal ratios: from 200 to 3200 Hz, half way is 800.
    const double cutoff = layer.cutoffFrom * std::pow(layer.cutoffTo / layer.cutoffFrom, progress);
    const double g = std::tan(kPi * cutoff / kSampleRate);
    const double damping = 1 / layer.resonance;
    const double band = (band_ + g * (input - low_)) / (1 + g * (g + damping));
    const double low = low_ + g * band;
    band_ = 2 * band - band_;
    low_ = 2 * low - low_;
    if (layer.filter == FilterKind::LowPass) return low;
    return layer.filter == FilterKind::BandPass ? damping * band : input - damping * band - low;
  }

 private:
  double band_ = 0, low_ = 0;
};

double Envelope(const Layer& layer, double time, double noteLength) {
  double level = std::min(time / layer.attack, 1.0);
  // exp(-ln 1000) is 1/1000, so decay is the time in which the level falls by 60 dB once the
  // attack is over.
  if (layer.decay > 0) level *= std::exp(-kSixtyDecibels * std::max(time - layer.attack, 0.0) / layer.decay);
  if (layer.release > 0 && time > noteLength) level *= std::pow(1 - (time - noteLength) / layer.release, 2);
  return level * (1 - layer.tremoloDepth * (0.5 - 0.5 * std::cos(kTurn * layer.tremoloRate * time)));
}

void AddLayer(const Layer& layer, const Note& note, std::minstd_rand& noise, std::vector<float>& out) {
  // With a release the note's length counts, so 0.2 seconds and a release of 0.3 last 0.5; with
  // just a decay the layer rings for its own time, however short the note.
  const double duration = layer.release > 0 ? note.length + layer.release : layer.attack + layer.decay;
  const size_t frames = FramesIn(duration);
  out.resize(std::max(out.size(), frames));
  Filter filter;
  double cycles = 0;
  for (size_t i = 0; i < frames; ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const double pitch = std::lerp(note.pitch, note.endPitch, std::min(time / note.length, 1.0)) +
                         layer.bend * std::exp(-time / layer.bendTime) +
                         layer.vibratoDepth * std::sin(kTurn * layer.vibratoRate * time);
    const double frequency = 440 * std::exp2((pitch - 69) / 12) * layer.ratio;
    // cycles stands still here, so a tone that slides back down resumes at the phase where it fell
    // silent.
    if (frequency > kHighestTone) continue;
    const double stride = frequency / kSampleRate;
    const double modulation = layer.fmDepth * std::exp(-time / layer.fmTime) * std::sin(kTurn * layer.fmRatio * cycles);
    const double raw = Oscillate(layer.wave, Fraction(cycles + modulation / kTurn), stride, noise);
    const double filtered = filter.Apply(layer, raw, time / duration);
    out[i] += static_cast<float>(layer.gain * Envelope(layer, time, note.length) * filtered);
    cycles += stride;
  }
}

void AddTrack(const Track& track, Samples& mix) {
  // Equal power: pan 0 gives both sides 0.707, and -1 gives 1 and 0. Mono has a side gain of 1 and
  // ignores pan.
  const double angle = (track.pan + 1) * kPi / 4;
  const double sides[] = {mix.channels == 1 ? 1 : std::cos(angle), std::sin(angle)};
  // Starts from the default seed for each track, so the same recipe gives the same noise in every
  // build.
  std::minstd_rand noise;
  // A tune repeats few different notes, so each is synthesized once.
  std::map<std::tuple<double, double, size_t>, std::vector<float>> tones;
  for (const Note& note : track.notes) {
    // Velocity and start are left out of the key, since they are applied while mixing.
    std::vector<float>& tone = tones[{note.pitch, note.endPitch, FramesIn(note.length)}];
    if (tone.empty()) {
      for (const Layer& layer : track.instrument) AddLayer(layer, note, noise, tone);
    }
    const size_t start = FramesIn(note.start);
    mix.Resize(std::max(mix.Frames(), start + tone.size()));
    for (size_t channel = 0; channel < mix.channels; ++channel) {
      const auto gain = static_cast<float>(track.gain * note.velocity * sides[channel]);
      for (size_t i = 0; i < tone.size(); ++i) mix.values[(start + i) * mix.channels + channel] += gain * tone[i];
    }
  }
}

}  // namespace

Samples Synthesize(const Recipe& recipe) {
  Samples mix{.channels = recipe.IsMusic() ? 2u : 1u, .values = {}};
  for (const Track& track : recipe.tracks) AddTrack(track, mix);
  return mix;
}

}  // namespace tg
