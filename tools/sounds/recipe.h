#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "score.h"

namespace tg {

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class FilterKind { None, LowPass, BandPass, HighPass };

// One oscillator with its envelope and filter. docs/sound.md explains each field.
struct Layer {
  Wave wave = Wave::Sine;
  double ratio = 1;
  double gain = 1;
  double attack = 0.002, decay = 0, release = 0;
  double bend = 0, bendTime = 1;
  double fmRatio = 0, fmDepth = 0, fmTime = 1;
  double vibratoRate = 0, vibratoDepth = 0;
  double tremoloRate = 0, tremoloDepth = 0;
  FilterKind filter = FilterKind::None;
  double cutoffFrom = 0, cutoffTo = 0, resonance = 0.7;
};

// An instrument and the notes it plays.
struct Track {
  std::vector<Layer> instrument;
  std::vector<Note> notes;
  double gain = 1;
  double pan = 0;
};

// Everything about one sound: how it is made and how the game may play it.
struct Recipe {
  std::string id;
  std::string origin;  // "file:line", for messages
  std::string file;
  std::string category;
  std::vector<Track> tracks;
  double loudness = 0;    // dB, see Loudness()
  double reverb = 0;      // 0 to 100
  double loopLength = 0;  // seconds; 0 plays once
  double volume = 1;
  int voices = 2;
  double gap = 0;
  double pitchVariation = 0;
  uint64_t fingerprint = 0;  // changes when the recipe or one of its instruments does

  bool IsMusic() const { return category == "Bgm"; }
};

// Reads instruments.yaml and every other YAML file of the folder. Throws a message that starts with file and line.
std::vector<Recipe> ReadRecipes(const std::filesystem::path& folder);

}  // namespace tg
