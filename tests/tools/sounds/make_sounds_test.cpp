/*
 * Builds small recipes in a temporary folder to check error messages and rebuilding, then
 * synthesizes and masters sounds in memory to check how they measure. The fixture's Make writes
 * the recipes and runs MakeSounds from the in folder to the out folder, so a second call in one
 * test meets the results of the first. The game's own recipes are read with ReadRecipes and judged
 * by Power, Decibels and Treble, without writing a sound file.
 */
#include "make_sounds.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <numbers>

#include "core/sound/audio_name.h"
#include "engine/base/files.h"
#include "mastering.h"
#include "synth.h"

namespace tg {
namespace {

namespace fs = std::filesystem;

class MakeSoundsTest : public testing::Test {
 protected:
  MakeSoundsTest() { WriteFile(in / "instruments.yaml", "ping: [{wave: sine, decay: 0.5}]"); }
  ~MakeSoundsTest() override { fs::remove_all(in.parent_path()); }

  void Make(const std::string& recipes) {
    WriteFile(in / "test.yaml", recipes);
    MakeSounds(in, out);
  }

  static std::string Sound(const std::string& name, const std::string& track,
                           const std::string& more = "loudness: -20") {
    return name + ":\n  name: " + name + "\n  " + more + "\n  tracks:\n    - {" + track + "}\n";
  }

  // Must stay declared before `out`, which is initialised from it. The process id keeps test
  // programs that run at the same time apart, and the space and semicolon put such a path through
  // MakeSounds in every test.
  const fs::path in = fs::temp_directory_path() / ("tinguard sounds; " + std::to_string(getpid())) / "in";
  const fs::path out = in.parent_path() / "out";
};

TEST_F(MakeSoundsTest, ABadRecipeIsBlamedByFileAndLine) {
  const std::string good = "play: ping, notes: C4";
  const std::pair<std::string, std::string> cases[] = {
      {Sound("a", "play: pong, notes: C4"), "test.yaml:5: unknown instrument 'pong'"},
      {Sound("a", "play: ping, notes: H4"), "test.yaml:5: 'H4' is not a note"},
      {Sound("a", "play: ping, notes: C4 . | C4 |"), "test.yaml:5: a bar has 1 steps"},
      {Sound("a", good, "loudnes: -20"), "test.yaml:3: unknown key 'loudnes'"},
      {Sound("../a", good), "test.yaml:2: a name is made of"},
      {Sound("a", good, "loudness: -6"), "test.yaml:1: a: it would clip"},
      {Sound("a", good) + Sound("a", good), "test.yaml:6: the id or name is already used"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { Make(bad.first); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(bad.second)));
  }
}

TEST_F(MakeSoundsTest, RebuildsOnlyWhatChangedAndAlwaysAlike) {
  const std::string kept = Sound("kept", "play: ping, notes: C4", "loudness: -20\n  category: Bgm\n  reverb: 30");
  Make(kept + Sound("changed", "play: ping, notes: C4") + Sound("gone", "play: ping, notes: C4"));
  const std::string music = ReadFile(out / "kept.ogg"), effect = ReadFile(out / "changed.wav");
  // The marker shows whether the file is written again: a rebuild would replace it, while
  // comparing real sound could not tell a rebuild from a file left alone.
  WriteFile(out / "kept.ogg", "untouched");

  Make(kept + Sound("changed", "play: ping, notes: D4"));
  EXPECT_EQ(ReadFile(out / "kept.ogg"), "untouched");
  // EXPECT_TRUE keeps a failure from printing the bytes of both files, as EXPECT_NE would.
  EXPECT_TRUE(ReadFile(out / "changed.wav") != effect);
  EXPECT_FALSE(fs::exists(out / "gone.wav"));

  // With its output gone, an unchanged recipe must be built again, and byte for byte as the first
  // time.
  fs::remove(out / "kept.ogg");
  Make(kept);
  EXPECT_TRUE(ReadFile(out / "kept.ogg") == music);

  // The recipe stays the same here, so the change of instrument alone has to cause the rebuild.
  WriteFile(in / "instruments.yaml", "ping: [{wave: triangle, decay: 0.5}]");
  Make(kept);
  EXPECT_TRUE(ReadFile(out / "kept.ogg") != music);
}

// A steady tone's peak is its level, so tones mastered to one loudness must peak alike, however short they are.
TEST(MasteringTest, ASoundShorterThanTheMeterIsJudgedOverItsOwnLength) {
  const auto peakOfTone = [](double seconds) {
    const Layer steady{.wave = Wave::Sine, .attack = 0.002, .release = 0.005};
    Recipe recipe{.id = "tone",
                  .tracks = {{.instrument = {steady}, .notes = {{.length = seconds, .pitch = 69, .endPitch = 69}}}}};
    recipe.loudness = -20;
    float peak = 0;
    for (const float value : Master(Synthesize(recipe), recipe).values) peak = std::max(peak, std::abs(value));
    return 20 * std::log10(peak);
  };
  const double reference = peakOfTone(1);
  for (const double seconds : {0.06, 0.1, 0.15, 0.3}) {
    EXPECT_NEAR(peakOfTone(seconds), reference, 0.6) << seconds << " s";
  }
}

// The tiny addend turns silence into -200 dB instead of minus infinity.
double Decibels(double power) { return 10 * std::log10(power + 1e-20); }

// The mean power of a stretch of a sound, all channels together.
double Power(const Samples& sound, double from, double to) {
  // Samples of the channels are interleaved, so frames are multiplied by the channel count. The
  // end is cut to the data, but `from` must lie inside the sound and before `to`, because the
  // number of samples is the divisor.
  const size_t begin = FramesIn(from) * sound.channels,
               end = std::min(FramesIn(to) * sound.channels, sound.values.size());
  double sum = 0;
  for (size_t i = begin; i < end; ++i) sum += sound.values[i] * sound.values[i];
  return sum / static_cast<double>(end - begin);
}

// What is left above a frequency: two passes of a second-order high-pass filter.
Samples Treble(Samples sound, double cutoff) {
  // Dividing the sine by the root of 2 gives each pass a Butterworth response, 3 dB down at the
  // cutoff, so the two together are 6 dB down there. The coefficients are already divided by 1 +
  // alpha, and b0 also serves as the third feed-forward one.
  const double w = 2 * std::numbers::pi * cutoff / kSampleRate, alpha = std::sin(w) / std::sqrt(2), c = std::cos(w);
  const double b0 = (1 + c) / 2 / (1 + alpha), b1 = -(1 + c) / (1 + alpha), a1 = -2 * c / (1 + alpha);
  const double a2 = (1 - alpha) / (1 + alpha);
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t channel = 0; channel < sound.channels; ++channel) {
      // The history starts from zero for each channel and pass, or the end of one would ring into
      // the start of the next.
      double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
      for (size_t i = channel; i < sound.values.size(); i += sound.channels) {
        const double x = sound.values[i], y = b0 * x + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        sound.values[i] = static_cast<float>(y);
      }
    }
  }
  return sound;
}

// The reference points into `recipes`, so the vector must outlive it.
const Recipe& Find(const std::vector<Recipe>& recipes, const std::string& id) {
  const auto recipe = std::ranges::find(recipes, id, &Recipe::id);
  if (recipe == recipes.end()) throw std::invalid_argument(id);
  return *recipe;
}

TEST(GameSoundsTest, EveryNameHasARecipeThatEndsOrJoinsWithoutAClick) {
  const std::vector<Recipe> recipes = ReadRecipes(SOUND_RECIPES);
  // Equal counts, together with unique ids that all parse as an AudioName, leave no name without a
  // recipe.
  EXPECT_EQ(recipes.size(), NamesOf(AudioName{}).members.size());
  for (const Recipe& recipe : recipes) {
    SCOPED_TRACE(recipe.origin);
    EXPECT_TRUE(ParseEnum<AudioName>(recipe.id));
    EXPECT_EQ(recipe.IsMusic(), recipe.id.ends_with("Bgm"));
    const Samples sound = Master(Synthesize(recipe), recipe);
    const float first = sound.values.front(), last = sound.values[sound.values.size() - sound.channels];
    // A loop only has to meet itself, while other sounds must begin and end near zero. Ends of 0.3
    // and 0.301 pass for a loop with 0.001, but would fail otherwise with 0.601.
    EXPECT_LT(recipe.loopLength > 0 ? std::abs(first - last) : std::abs(first) + std::abs(last), 0.004f);
    if (recipe.loopLength > 0) {
      // Joined end to start, the last half second flows into the first without a jump in level.
      const double end = sound.Seconds(), span = std::min(0.5, end / 4);
      EXPECT_NEAR(Decibels(Power(sound, end - span, end)), Decibels(Power(sound, 0, span)), 6);
    }
    // Music is heard for hours: two minutes at least, so that the loop is not learnt by heart.
    if (recipe.IsMusic()) {
      EXPECT_GE(sound.Seconds(), 120);
    }
  }
}

// A drum under every note of a tune makes each one start with a tick. Under the tune of a fanfare, before its last
// chord, nothing crackles above 12 kHz.
TEST(GameSoundsTest, AFanfaresTuneStartsItsNotesWithoutATick) {
  const std::vector<Recipe> recipes = ReadRecipes(SOUND_RECIPES);
  const std::pair<std::string, double> tunes[] = {{"胜利界面", 1.4}, {"区域清除", 0.4}, {"合成新角色", 0.9}};
  for (const auto& [id, lastChord] : tunes) {
    SCOPED_TRACE(id);
    const Recipe& recipe = Find(recipes, id);
    const Samples treble = Treble(Master(Synthesize(recipe), recipe), 12000);
    double loudest = 0;
    // Short windows keep a tick from being averaged away: 1 ms of noise loses 10 dB in a window of
    // 10 ms, but about 31 dB over 1.4 seconds.
    for (double at = 0; at < lastChord; at += 0.01) loudest = std::max(loudest, Power(treble, at, at + 0.01));
    EXPECT_LT(Decibels(loudest), recipe.loudness - 40);
  }
}

// Coins land on the counter while the music plays, and must not be lost under it.
TEST(GameSoundsTest, TheCoinTickIsHeardOverTheMusic) {
  const std::vector<Recipe> recipes = ReadRecipes(SOUND_RECIPES);
  // Compares the loudness that the recipes ask for, without synthesizing. With music at -20, the
  // tick may go down to -23.
  EXPECT_GE(Find(recipes, "增加金币").loudness, Find(recipes, "首页Bgm").loudness - 3);
}

}  // namespace
}  // namespace tg
