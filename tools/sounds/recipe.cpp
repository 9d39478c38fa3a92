/*
 * Parses YAML into checked recipes. ReadRecipes loads the instruments first, since tracks copy
 * their layers from them, and then takes each recipe through ReadRecipe, ReadTrack and Score.
 * Fields wraps a map on the way down: it refuses unknown keys at once and checks presence and
 * range on access, so that errors carry a file and line. Musical positions are given in beats and
 * turned into seconds here. The recipe's text and that of its instruments are hashed into the
 * fingerprint by which MakeSounds decides whether to build it again.
 */
#include "recipe.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

namespace tg {
namespace {

constexpr const char* kInstrumentsFile = "instruments.yaml";

// A YAML map with checked access: whatever is wrong is reported with its file and line.
class Fields {
 public:
  Fields(std::string file, const YAML::Node& node, const std::set<std::string>& allowed)
      : file_(std::move(file)), node_(node) {
    if (!node.IsMap()) Fail(node, "expected keys and values");
    for (const auto& entry : node) {
      if (!allowed.contains(entry.first.Scalar())) Fail(entry.first, "unknown key '" + entry.first.Scalar() + "'");
    }
  }

  [[noreturn]] void Fail(const YAML::Node& at, const std::string& message) const {
    throw std::runtime_error(fmt::format("{}:{}: {}", file_, at.Mark().line + 1, message));
  }

  bool Has(const char* key) const { return node_[key].IsDefined(); }

  YAML::Node Get(const char* key) const {
    if (!Has(key)) Fail(node_, fmt::format("'{}' is missing", key));
    return node_[key];
  }

  YAML::Node List(const char* key) const {
    if (!Get(key).IsSequence() || Get(key).size() == 0) Fail(Get(key), fmt::format("'{}' must be a list", key));
    return Get(key);
  }

  double Number(const YAML::Node& node, double low, double high) const {
    double value = 0;
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!YAML::convert<double>::decode(node, value) || !(value >= low && value <= high)) {
      Fail(node, fmt::format("expected a number from {} to {}", low, high));
    }
    return value;
  }

  // The fallback skips the range check, so it can stand for absence: a decay of 0 is out of range
  // when written but is what a missing 'decay' gives.
  double Number(const char* key, double fallback, double low, double high) const {
    return Has(key) ? Number(Get(key), low, high) : fallback;
  }

  struct Slot {
    double& value;
    double low, high;
  };

  // An optional list of numbers, each with its own meaning.
  void Numbers(const char* key, const std::vector<Slot>& slots) const {
    if (!Has(key)) return;
    // The list must fill all the slots: 'bend: [12]' fails, because bend has two.
    if (List(key).size() != slots.size()) Fail(Get(key), fmt::format("'{}' takes {} numbers", key, slots.size()));
    for (size_t i = 0; i < slots.size(); ++i) slots[i].value = Number(Get(key)[i], slots[i].low, slots[i].high);
  }

 private:
  std::string file_;
  // Const, so that looking up an absent key answers an undefined node and adds nothing to the map.
  const YAML::Node node_;
};

struct Instrument {
  std::vector<Layer> layers;
  std::string source;
};
using Instruments = std::map<std::string, Instrument>;

YAML::Node LoadMap(const std::string& file) {
  try {
    YAML::Node root = YAML::LoadFile(file);
    if (!root.IsMap()) throw std::runtime_error(file + ":1: expected keys and values");
    return root;
  } catch (const YAML::Exception& error) {
    throw std::runtime_error(fmt::format("{}:{}: {}", file, std::max(error.mark.line, 0) + 1, error.msg));
  }
}

Layer ReadLayer(const std::string& file, const YAML::Node& node) {
  static const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},
                                                     {"triangle", Wave::Triangle},
                                                     {"square", Wave::Square},
                                                     {"saw", Wave::Saw},
                                                     {"noise", Wave::Noise}};
  const Fields fields(file, node,
                      {"wave", "ratio", "gain", "attack", "decay", "release", "bend", "fm", "vibrato", "tremolo",
                       "lowpass", "bandpass", "highpass"});
  const auto wave = kWaves.find(fields.Get("wave").Scalar());
  if (wave == kWaves.end()) fields.Fail(fields.Get("wave"), "a wave is sine, triangle, square, saw or noise");

  Layer layer;
  layer.wave = wave->second;
  layer.ratio = fields.Number("ratio", layer.ratio, 0.1, 40);
  layer.gain = fields.Number("gain", layer.gain, 0, 10);
  // The synthesizer divides by attack, so its lower limit must stay above 0.
  layer.attack = fields.Number("attack", layer.attack, 0.0005, 5);
  layer.decay = fields.Number("decay", 0, 0.005, 10);
  layer.release = fields.Number("release", 0, 0.005, 5);
  if (layer.decay == 0 && layer.release == 0) fields.Fail(node, "a layer needs a 'decay' or a 'release'");
  fields.Numbers("bend", {{layer.bend, -60, 60}, {layer.bendTime, 0.001, 5}});
  fields.Numbers("fm", {{layer.fmRatio, 0, 20}, {layer.fmDepth, 0, 20}, {layer.fmTime, 0.001, 100}});
  fields.Numbers("vibrato", {{layer.vibratoRate, 0, 200}, {layer.vibratoDepth, 0, 24}});
  fields.Numbers("tremolo", {{layer.tremoloRate, 0, 200}, {layer.tremoloDepth, 0, 1}});
  for (const auto& [key, kind] : {std::pair{"lowpass", FilterKind::LowPass},
                                  {"bandpass", FilterKind::BandPass},
                                  {"highpass", FilterKind::HighPass}}) {
    if (!fields.Has(key)) continue;
    if (layer.filter != FilterKind::None) fields.Fail(node, "a layer has one filter at most");
    layer.filter = kind;
    // Filter::Apply divides by cutoffFrom and resonance, so neither limit may reach 0.
    fields.Numbers(key, {{layer.cutoffFrom, 20, 16000}, {layer.cutoffTo, 20, 16000}, {layer.resonance, 0.3, 30}});
  }
  return layer;
}

Instruments ReadInstruments(const std::string& file) {
  Instruments instruments;
  for (const auto& entry : LoadMap(file)) {
    // The text of the layers is kept for the fingerprints of the recipes that use them.
    Instrument instrument{.layers = {}, .source = YAML::Dump(entry.second)};
    for (const auto& layer : entry.second) instrument.layers.push_back(ReadLayer(file, layer));
    // A scalar in place of the list yields no layers, and emplace refuses a name that was used
    // before.
    if (instrument.layers.empty() || !instruments.emplace(entry.first.Scalar(), instrument).second) {
      throw std::runtime_error(
          fmt::format("{}:{}: an instrument is one list of layers, named once", file, entry.first.Mark().line + 1));
    }
  }
  return instruments;
}

// Notes are one text or a list of them, nested as deep as the composer likes.
void WriteNotes(const Fields& fields, const YAML::Node& node, Score& score) {
  if (node.IsSequence()) {
    // Phrases share one score, so a bar may begin in one phrase and end in the next.
    for (const auto& phrase : node) WriteNotes(fields, phrase, score);
    return;
  }
  try {
    score.Append(node.Scalar());
  } catch (const std::invalid_argument& error) {
    fields.Fail(node, error.what());
  }
}

Track ReadTrack(const std::string& file, const YAML::Node& node, const Instruments& instruments, double beat) {
  const Fields fields(file, node, {"play", "notes", "times", "at", "step", "swing", "transpose", "gain", "pan"});
  const auto instrument = instruments.find(fields.Get("play").Scalar());
  if (instrument == instruments.end()) {
    fields.Fail(fields.Get("play"), "unknown instrument '" + fields.Get("play").Scalar() + "'");
  }

  Score score;
  const int times = static_cast<int>(fields.Number("times", 1, 1, 256));
  // Repeats go into the same score: the step count and bar length carry on, so a phrase that
  // leaves a bar open is continued by its own repeat.
  for (int i = 0; i < times; ++i) WriteNotes(fields, fields.Get("notes"), score);

  // At tempo 120 a beat is 0.5 seconds, so 'at: 4' starts the track at 2 seconds.
  Timing timing{
      .start = beat * fields.Number("at", 0, 0, 600), .steps = {}, .swing = fields.Number("swing", 0, 0, 0.5)};
  if (fields.Has("step") && fields.Get("step").IsSequence()) {
    for (const auto& step : fields.List("step")) timing.steps.push_back(beat * fields.Number(step, 0.005, 64));
  } else {
    timing.steps = {beat * fields.Number("step", 0.1, 0.005, 64)};
  }
  return {.instrument = instrument->second.layers,
          .notes = score.Perform(timing, fields.Number("transpose", 0, -48, 48)),
          .gain = fields.Number("gain", 1, 0, 10),
          .pan = fields.Number("pan", 0, -1, 1)};
}

Recipe ReadRecipe(const std::string& file, const YAML::Node& id, const YAML::Node& node,
                  const Instruments& instruments) {
  const Fields fields(
      file, node,
      {"name", "category", "loudness", "reverb", "tempo", "loop", "volume", "voices", "gap", "variation", "tracks"});
  Recipe recipe;
  recipe.id = id.Scalar();
  recipe.origin = fmt::format("{}:{}", file, id.Mark().line + 1);
  recipe.category = fields.Has("category") ? fields.Get("category").Scalar() : "Effect";
  if (!recipe.IsMusic() && recipe.category != "Effect") {
    fields.Fail(fields.Get("category"), "a category is Effect or Bgm");
  }
  const std::string name = fields.Get("name").Scalar();
  if (name.empty() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos) {
    fields.Fail(fields.Get("name"), "a name is made of a-z, 0-9 and _");
  }
  recipe.file = name + (recipe.IsMusic() ? ".ogg" : ".wav");

  // Without a tempo a beat lasts one second, so 'at', 'step' and 'loop' then count in seconds.
  const double beat = 60 / fields.Number("tempo", 60, 30, 300);
  recipe.loudness = fields.Number(fields.Get("loudness"), -60, -6);
  recipe.reverb = fields.Number("reverb", 0, 0, 100);
  recipe.loopLength = beat * fields.Number("loop", 0, 0.05, 600);
  recipe.volume = fields.Number("volume", 1, 0, 1);
  recipe.voices = static_cast<int>(fields.Number("voices", 2, 1, 16));
  recipe.gap = fields.Number("gap", recipe.IsMusic() ? 0 : 0.04, 0, 10);
  recipe.pitchVariation = fields.Number("variation", 0, 0, 12);

  std::string source = YAML::Dump(node);
  for (const auto& track : fields.List("tracks")) {
    recipe.tracks.push_back(ReadTrack(file, track, instruments, beat));
    // Editing an instrument thus changes the fingerprints of just the recipes whose tracks play
    // it.
    source += instruments.at(track["play"].Scalar()).source;
    const std::vector<Note>& notes = recipe.tracks.back().notes;
    if (notes.empty()) fields.Fail(track, "the track has no notes");
    // Notes are appended in step order, so the last one starts last. The margin catches a start
    // that rounding puts a hair before the end: with a loop of 2 seconds, a note at 1.9999999 is
    // refused. A note may ring on past the end, as Master folds that part over the start.
    if (recipe.loopLength > 0 && notes.back().start > recipe.loopLength - 1e-6) {
      fields.Fail(track, "the track is longer than the loop");
    }
  }
  // std::hash may differ between library implementations; ReadLastBuild drops the list when the
  // program is newer, so a rebuilt program does not compare its hashes with old ones.
  recipe.fingerprint = std::hash<std::string>{}(source);
  return recipe;
}

}  // namespace

std::vector<Recipe> ReadRecipes(const std::filesystem::path& folder) {
  const Instruments instruments = ReadInstruments(folder / kInstrumentsFile);
  // Sorted, because a directory is listed in no set order; the recipes, and so the entries of
  // sounds.yaml, keep their order from run to run.
  std::set<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".yaml" && entry.path().filename() != kInstrumentsFile) files.insert(entry.path());
  }

  std::vector<Recipe> recipes;
  for (const auto& file : files) {
    for (const auto& entry : LoadMap(file)) {
      Recipe recipe = ReadRecipe(file, entry.first, entry.second, instruments);
      for (const Recipe& other : recipes) {
        // Two recipes with one file would be encoded over each other. The extension counts, so an
        // effect and a piece of music may share a name.
        if (other.id == recipe.id || other.file == recipe.file) {
          throw std::runtime_error(recipe.origin + ": the id or name is already used at " + other.origin);
        }
      }
      recipes.push_back(std::move(recipe));
    }
  }
  return recipes;
}

}  // namespace tg
