/*
 * Builds each recipe's sound in its own asynchronous task, unless the last build's list shows the
 * same fingerprint and the audio file is still there. The lengths come back as futures in recipe
 * order and become the new list once all of them have arrived. The old list is removed before the
 * first rebuild, so a failed sound makes the next run build everything again.
 */
#include "make_sounds.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <map>

#include "mastering.h"
#include "recipe.h"
#include "sox.h"
#include "synth.h"

namespace tg {
namespace {

namespace fs = std::filesystem;

struct BuiltSound {
  uint64_t fingerprint = 0;
  double length = 0;
};

// What the last build made, by file name; nothing if this program has changed since.
std::map<std::string, BuiltSound> ReadLastBuild(const fs::path& list) {
  // An executable newer than the list may make different audio, so its list counts as absent.
  if (!fs::exists(list) || fs::last_write_time(list) < fs::last_write_time("/proc/self/exe")) return {};
  try {
    std::map<std::string, BuiltSound> built;
    for (const auto& entry : YAML::LoadFile(list)) {
      const YAML::Node& sound = entry.second;
      built[sound["file"].as<std::string>()] = {sound["fingerprint"].as<uint64_t>(), sound["length"].as<double>()};
    }
    return built;
  } catch (const YAML::Exception&) {
    return {};
  }
}

// Answers the sound's length.
double Build(const Recipe& recipe, const fs::path& out) {
  try {
    const Samples samples = Master(Synthesize(recipe), recipe);
    Encode(samples, out / recipe.file);
    return samples.Seconds();
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}: {}", recipe.origin, recipe.id, error.what()));
  }
}

std::string ListEntry(const Recipe& recipe, double length) {
  return fmt::format(
      "{}: {{file: {}, category: {}, volume: {}, loop: {}, voices: {}, gap: {}, variation: {}, length: {:.4f}, "
      "fingerprint: {}}}\n",
      YAML::Dump(YAML::Node(recipe.id)), recipe.file, recipe.category, recipe.volume, recipe.loopLength > 0,
      recipe.voices, recipe.gap, recipe.pitchVariation, length, recipe.fingerprint);
}

}  // namespace

void MakeSounds(const fs::path& folder, const fs::path& out) {
  const std::vector<Recipe> recipes = ReadRecipes(folder);
  const fs::path list = out / "sounds.yaml";
  fs::create_directories(out);
  std::map<std::string, BuiltSound> last = ReadLastBuild(list);

  std::vector<std::future<double>> lengths;
  for (const Recipe& recipe : recipes) {
    // A file the list does not know gets a fingerprint of 0 here.
    const BuiltSound built = last[recipe.file];
    if (built.fingerprint == recipe.fingerprint && fs::exists(out / recipe.file)) {
      lengths.push_back(std::async(std::launch::deferred, [built] { return built.length; }));
    } else {
      fs::remove(list);  // a build that is cut short must not leave a list that vouches for half-written files
      // The task refers to recipe, so recipes must outlive lengths: if an error unwinds, the
      // futures are destroyed first and wait for their tasks.
      lengths.push_back(std::async(std::launch::async, Build, std::cref(recipe), out));
    }
  }
  std::string text;
  // get() rethrows a task's error, which ends the build before obsolete audio is removed or the
  // list is written.
  for (size_t i = 0; i < recipes.size(); ++i) text += ListEntry(recipes[i], lengths[i].get());

  for (const auto& entry : fs::directory_iterator(out)) {
    const fs::path name = entry.path().filename();
    const bool isAudio = name.extension() == ".wav" || name.extension() == ".ogg";
    if (isAudio && std::ranges::count(recipes, name.string(), &Recipe::file) == 0) fs::remove(entry.path());
  }
  if (!(std::ofstream(list) << text << std::flush)) throw std::runtime_error("cannot write " + list.string());
}

}  // namespace tg
