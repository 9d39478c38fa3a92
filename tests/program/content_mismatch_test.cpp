#include <SDL_image.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <span>

#include "core/resources/loader.h"
#include "core/resources/lookup_tables.h"
#include "core/resources/resource_manager.h"
#include "engine/assets/builtin.h"
#include "engine/assets/content_digests.h"
#include "engine/assets/zip_file.h"
#include "engine/base/files.h"
#include "engine/render/sprite.h"
#include "engine/run/log.h"
#include "engine/scene/template.h"
#include "engine/skeletons/skeleton_data.h"
#include "program/real_game.h"
#include "support/content.h"
#include "support/run_test.h"

namespace tg {
namespace {

namespace fs = std::filesystem;
using namespace ResourceFramework;
using Clock = std::chrono::steady_clock;

const std::string kArchives = std::string(Loader::ArchiveFolder()).substr(1);
const std::string kManifest = kArchives + ResourceManager::MANIFEST_BUNDLE;

std::size_t OffsetOf(const std::string& name) { return name.ends_with(".ab") ? Loader::kArchiveOffset : 0; }

// Content that is sound in itself but not what the game asks for: two archives swapped, or one member taken out, and
// whatever lists files and members mended to match, so that only the game can notice. `name` is relative to the
// content folder; every archive is a zip of members.
struct Mismatch {
  std::string what;
  std::vector<std::string> swapped;  // Two archives,
  std::string archive, member;       // or one member of one,
  bool listed = false;               // which the lookup tables may still place there.
  std::string before;                // Lines for playtest before its way into a battle: saved values, a level.
};

// A copy of the content made of links to the built one, changed by one mismatch.
class MismatchedContent {
  const TempFolder root;  // Holds bin/ and share/, as an installed game does.

 public:
  MismatchedContent(const std::string& built, const Mismatch& change) : built(built) {
    fs::create_directories(folder);
    for (const auto& entry : fs::recursive_directory_iterator(built)) {
      const fs::path copy = folder / fs::relative(entry.path(), built);
      if (entry.is_directory()) {
        fs::create_directories(copy);
      } else {
        fs::create_hard_link(entry.path(), copy);
      }
    }
    DigestsByName digests = ReadDigestList(built + kDigestList);
    if (change.swapped.empty()) {
      Remove(change.archive, change.member, change.listed);
      for (const std::string& name : {change.archive, kManifest}) digests[name] = DigestOfFile(folder + "/" + name);
    } else {
      const auto& [a, b] = std::pair(change.swapped[0], change.swapped[1]);
      fs::rename(folder + "/" + a, folder + "/swap");
      fs::rename(folder + "/" + b, folder + "/" + a);
      fs::rename(folder + "/swap", folder + "/" + b);
      std::swap(digests[a], digests[b]);
    }
    Replace(kDigestList, WriteDigestList(digests));
  }

  const std::string folder = root.path + "/share/tinguard";

 private:
  // Never through a link, which would change the built content.
  void Replace(const std::string& name, const std::string& bytes) const {
    fs::remove(folder + "/" + name);
    WriteFile(folder + "/" + name, bytes);
  }

  void Remove(const std::string& archive, const std::string& member, bool listed) const {
    const ZipFile file(built + "/" + archive, OffsetOf(archive));
    ZipEntries entries;
    for (const std::string& name : file.Names()) {
      if (name != member) entries[name] = file.Read(name);
    }
    Replace(archive, ReadFile(built + "/" + archive).substr(0, OffsetOf(archive)) + BuildZip(entries));
    if (listed) return;
    LookupTables tables = LookupTables::Read(built + "/" + kManifest, Loader::kArchiveOffset);
    if (!tables.archiveOf.erase(member)) return;
    tables.dependenciesOf.erase(member);
    for (auto& [path, needs] : tables.dependenciesOf) std::erase(needs, member);
    Replace(kManifest,
            ReadFile(built + "/" + kManifest).substr(0, Loader::kArchiveOffset) + BuildZip(tables.Pack().Entries()));
  }

  const std::string built;
};

// Every mismatch that the built content allows.
std::vector<Mismatch> AllMismatches(const std::string& built) {
  std::vector<std::string> archives;
  for (const auto& [name, digest] : ReadDigestList(built + kDigestList)) {
    if (name.starts_with(kArchives) || name == std::string(kBuiltinArchive).substr(1)) archives.push_back(name);
  }
  std::vector<Mismatch> all;
  for (auto a = archives.begin(); a != archives.end(); ++a) {
    for (auto b = std::next(a); b != archives.end(); ++b)
      all.push_back({.what = fmt::format("{} and {} swapped", *a, *b), .swapped = {*a, *b}});
  }
  for (const std::string& archive : archives) {
    const ZipFile file(built + "/" + archive, OffsetOf(archive));
    for (const std::string& member : file.Names())
      all.push_back({.what = fmt::format("{} without {}", archive, member), .archive = archive, .member = member});
  }
  return all;
}

// What the game's line may name: an archive, or a member by its path or its short name.
std::vector<std::string> Culprits(const std::string& built, const Mismatch& change) {
  std::vector<std::string> names;
  const auto addMember = [&](const std::string& member) {
    names.push_back(member);
    names.push_back(fs::path(member).stem().string());
  };
  if (!change.member.empty()) {
    addMember(change.member);
    names.push_back(fs::path(change.archive).filename().string());
  }
  for (const std::string& archive : change.swapped) {
    names.push_back(fs::path(archive).filename().string());
    const ZipFile file(built + "/" + archive, OffsetOf(archive));
    for (const std::string& member : file.Names()) addMember(member);
  }
  return names;
}

// Whether a picture is all one colour, as a screen is on which nothing was drawn.
bool Flat(const std::string& pngPath) {
  using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
  const Surface loaded(IMG_Load(pngPath.c_str()));
  if (!loaded) throw std::runtime_error(pngPath + ": " + SDL_GetError());
  const Surface picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  const auto* pixels = static_cast<const std::uint32_t*>(picture->pixels);
  const std::span<const std::uint32_t> all(pixels, picture->pitch / 4 * picture->h);
  return std::ranges::all_of(all, [&](std::uint32_t pixel) { return pixel == all.front(); });
}

// The game on mismatched content, played through the real hit test by playtest, which finds the content beside it as
// the game does. It must either play on, from the loading screen home and into a battle that it draws, or end at once
// with one line that names what it lacks and exit code 1: never crash, hang, fail a step or leave the screen blank.
class Trial {
 public:
  static constexpr const char* kPlayedOn = "played on";
  static constexpr const char* kEnded = "ended with one line";

  Trial(const std::string& program, const std::string& built, Mismatch change)
      : change(std::move(change)), content(built, this->change), culprits(Culprits(built, this->change)) {
    const std::string bin = content.folder + "/../../bin";
    fs::create_directories(bin);
    fs::create_hard_link(program, bin + "/playtest");
    WriteFile(script, this->change.before + fmt::format(kScript, shot));
    game.process.emplace(
        std::vector<std::string>{bin + "/playtest", "--data-dir", game.folder.path, "--screen", "360x640", script},
        game.environment);
  }

  // Empty while it runs; then one of the two above, or what went wrong.
  std::string Verdict(Clock::duration patience) {
    if (game.process->Running()) {
      if (Clock::now() - start < patience) return "";
      game.process->Kill();
      return "hangs: " + game.process->Output();
    }
    const int code = game.process->AwaitExit();
    const std::string& output = game.process->Output();
    if (code == 0) return Flat(shot) ? "a blank screen: " + output : kPlayedOn;
    if (code != 1) return fmt::format("exit code {}: {}", code, output);
    if (std::ranges::count(output, '\n') != 1) return "more than one line: " + output;
    for (const std::string& name : culprits) {
      if (output.find(name) != output.npos) return kEnded;
    }
    return "a line that names none of it: " + output;
  }

  const Mismatch change;

 private:
  // Home, into the first level, and a few seconds of shooting at what comes.
  static constexpr const char* kScript = R"(until-gone LoadingPanel 30
tap HomePanel/StartButton
until GamePanel 10
wait 4
hold GamePanel/ShootButton
wait 8
release
shot {}
)";

  const MismatchedContent content;
  const std::vector<std::string> culprits;
  RealGame game;  // For its data folder and the environment it is run in.
  const std::string script = game.folder.path + "/script.txt", shot = game.folder.path + "/shot.png";
  const Clock::time_point start = Clock::now();
};

bool Fine(const std::string& verdict) { return verdict == Trial::kPlayedOn || verdict == Trial::kEnded; }

// Runs a few at a time, and gives the verdict on each, printing those that are faults as they come.
std::vector<std::string> Verdicts(const std::string& program, const std::string& built,
                                  const std::vector<Mismatch>& changes, std::size_t atOnce, Clock::duration patience) {
  std::vector<std::string> verdicts(changes.size());
  std::vector<std::pair<std::size_t, std::unique_ptr<Trial>>> running;
  std::size_t next = 0, done = 0, faults = 0;
  while (next < changes.size() || !running.empty()) {
    for (; running.size() < atOnce && next < changes.size(); ++next)
      running.emplace_back(next, std::make_unique<Trial>(program, built, changes[next]));
    std::erase_if(running, [&](const auto& trial) {
      std::string verdict = trial.second->Verdict(patience);
      if (verdict.empty()) return false;
      if (!Fine(verdict)) fmt::print(stderr, "{}: {}\n", changes[trial.first].what, Escaped(Shortened(verdict, 400)));
      faults += !Fine(verdict);
      verdicts[trial.first] = std::move(verdict);
      if (++done % 100 == 0) fmt::print(stderr, "{} of {}, {} faults\n", done, changes.size(), faults);
      return true;
    });
    Sleep(0.02);
  }
  return verdicts;
}

// Those that are faults, one a line.
std::string Faults(const std::vector<Mismatch>& changes, const std::vector<std::string>& verdicts) {
  std::string text;
  for (std::size_t i = 0; i < changes.size(); ++i) {
    if (!Fine(verdicts[i])) text += changes[i].what + ": " + Escaped(Shortened(verdicts[i], 400)) + "\n";
  }
  return text;
}

// The archives are read with the game's own code, which wants a run.
using ContentMismatch = RunTest;

// What the game can do without, even where the tables say that an archive holds it, and what it cannot.
TEST_F(ContentMismatch, WithoutAGuideAPictureOrAResultPanelTheGamePlaysOnAndWithoutARobotItEndsWithOneLine) {
  const std::string guides = kArchives + "prefabs_guide.ab", heads = kArchives + "atlas_heads.ab";
  const std::string panels = kArchives + "prefabs_panels.ab";
  // The first robot's picture is part of the guides' look; the fifth is only shown where the code asks for it.
  const std::string picture = Sprite::PathOf("HeroHeader/Hero05"), fifth = "set MergeLevel 5\n";
  // The guides of level 2 would cover the start button, and so would the notice that the robot is too weak.
  const std::string win = R"(set BuyButtonGuider 1
set MergeGuider 1
set UnlockHealProp 1
set SecondStartGuider 1
set MergeLevel 2
autoplay 1
expect-saved GameLevel 2
)";
  const std::string lose = R"(set GameLevel 7
set BombPropGuider 1
set LastSignDate "2025-3-9"
set LastOnLineTime "1741482300"
until-gone LoadingPanel 30
tap HomePanel/StartButton
until GamePanel 10
until-gone GamePanel 300
expect-saved GameLevel 7
)";
  // A template names it: the wheel opens with its stand there, drawing nothing, and the player goes on home.
  const std::string wheel = R"(set GameLevel 6
set LastSignDate "2025-3-9"
set LastOnLineTime "9999999999"
until-gone LoadingPanel 30
tap BottomNavigationBar/StoreButton
tap StorePanel/TurntableButton
until TurntablePanel/Stand 0
until RewardPanel 10
tap RewardPanel/ReceiveButton
tap TurntablePanel/CloseButton
tap BottomNavigationBar/FightButton
)";
  // The talent page repeats its sky up the tree, as wide as the page.
  const std::string talents = R"(set GameLevel 7
set LastSignDate "2025-3-9"
set LastOnLineTime "9999999999"
until-gone LoadingPanel 30
tap BottomNavigationBar/TalentButton
until TalentPanel/BgBottom 5
tap BottomNavigationBar/FightButton
)";
  const std::vector<Mismatch> changes = {
      {.what = "a guide", .archive = guides, .member = Template::PathOf("Guide/FirstStartGuider")},
      {.what = "the wheel's stand",
       .archive = kArchives + "atlas_wheel.ab",
       .member = Sprite::PathOf("Wheel/stand"),
       .before = wheel},
      {.what = "the talent page's sky",
       .archive = kArchives + "atlas_talents.ab",
       .member = Sprite::PathOf("Talents/night"),
       .before = talents},
      {.what = "a robot's picture", .archive = heads, .member = picture, .before = fifth},
      {.what = "a robot's picture that is listed",
       .archive = heads,
       .member = picture,
       .listed = true,
       .before = fifth},
      {.what = "the level-won panel", .archive = panels, .member = Template::PathOf("Panels/WinPanel"), .before = win},
      {.what = "the fail panel", .archive = panels, .member = Template::PathOf("Panels/FailPanel"), .before = lose},
      {.what = "a robot", .archive = kArchives + "prefabs_hero.ab", .member = Template::PathOf("Hero/Hero01")},
      {.what = "a robot's skeleton", .archive = kArchives + "spines.ab", .member = SkeletonData::PathOf("Hero01")}};
  const std::size_t playingOn = changes.size() - 2;  // The robots' cases end.
  const std::vector<std::string> verdicts =
      Verdicts(PLAYTEST_PROGRAM, WithContent().contentDir, changes, 3, std::chrono::minutes(4));
  for (std::size_t i = 0; i < changes.size(); ++i) {
    EXPECT_EQ(verdicts[i], i < playingOn ? Trial::kPlayedOn : Trial::kEnded) << changes[i].what;
  }
}

// A few at random, in a few seconds: `DISABLED_Every` runs them all, which takes long.
TEST_F(ContentMismatch, AFewSwapsAndRemovalsEachPlayOnOrEndWithOneLineThatNamesWhatIsMissing) {
  const std::seed_seq::result_type seed = std::random_device()();
  SCOPED_TRACE(fmt::format("seed {}", seed));
  std::mt19937 random(seed);
  std::vector<Mismatch> all = AllMismatches(WithContent().contentDir), some;
  const auto firstRemoval = std::ranges::find_if(all, [](const Mismatch& change) { return change.swapped.empty(); });
  std::sample(all.begin(), firstRemoval, std::back_inserter(some), 3, random);
  std::sample(firstRemoval, all.end(), std::back_inserter(some), 3, random);
  const std::vector<std::string> verdicts =
      Verdicts(PLAYTEST_PROGRAM, WithContent().contentDir, some, 3, std::chrono::minutes(4));
  EXPECT_EQ(Faults(some, verdicts), "");
}

// It takes a copy of playtest and the content, so that a build meanwhile changes neither.
TEST_F(ContentMismatch, DISABLED_Every) {
  const TempFolder copy;
  fs::copy_file(PLAYTEST_PROGRAM, copy.path + "/playtest");
  fs::copy(WithContent().contentDir, copy.path + "/content", fs::copy_options::recursive);
  const char* atOnce = std::getenv("TINGUARD_AT_ONCE");
  std::vector<Mismatch> all = AllMismatches(copy.path + "/content");
  // To look again at some: those whose description holds this text.
  if (const char* only = std::getenv("TINGUARD_ONLY")) {
    std::erase_if(all, [&](const Mismatch& change) { return change.what.find(only) == std::string::npos; });
  }
  const std::vector<std::string> verdicts = Verdicts(copy.path + "/playtest", copy.path + "/content", all,
                                                     atOnce ? std::stoul(atOnce) : 5, std::chrono::minutes(1));
  const auto played = std::ranges::count(verdicts, std::string(Trial::kPlayedOn));
  const auto ended = std::ranges::count(verdicts, std::string(Trial::kEnded));
  fmt::print(stderr, "{} cases: {} played on, {} ended with one line\n", all.size(), played, ended);
  EXPECT_EQ(Faults(all, verdicts), "");
}

}  // namespace
}  // namespace tg
