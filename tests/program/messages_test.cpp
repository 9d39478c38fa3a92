#include <fmt/core.h>
#include <gmock/gmock.h>

#include <random>

#include "core/resources/loader.h"
#include "core/values/big_int.h"
#include "data/store/mend.h"
#include "engine/assets/content_digests.h"
#include "engine/assets/zip_file.h"
#include "engine/base/files.h"
#include "engine/run/log.h"
#include "program/real_game.h"
#include "support/content.h"

namespace tg {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Whatever is wrong, the player gets one line that says what and where.
class Messages : public testing::Test {
 protected:
  static void ExpectOneLine(Process& process, std::initializer_list<std::string> parts) {
    EXPECT_EQ(std::ranges::count(process.Output(), '\n'), 1) << process.Output();
    for (const std::string& part : parts) EXPECT_THAT(process.Output(), HasSubstr(part));
  }

  void ExpectRefusal(std::initializer_list<std::string> parts) {
    const int before = game.Reports("\"app_open\"");
    game.Launch();
    Await("a refusal", [&] { return !game.process->Running() || game.Reports("\"app_open\"") > before; });
    ASSERT_FALSE(game.process->Running()) << "it started: " << game.process->Output();
    EXPECT_EQ(game.process->AwaitExit(), 1);
    ExpectOneLine(*game.process, parts);
  }

  // The program, installed where it finds a copy of the content that may be damaged.
  void Install() {
    fs::create_directories(install.path + "/bin");
    fs::copy_file(game.program, install.path + "/bin/tinguard");
    game.program = install.path + "/bin/tinguard";
    CopyContent();
  }
  void CopyContent() const {
    fs::create_directories(content);
    fs::copy(WithContent().contentDir, content, fs::copy_options::recursive);
  }

  // More coins saved than were first seen saved. A new player's are saved only with the first income.
  void AwaitIncome() {
    std::optional<BigInt> first;
    game.Await("income", [&] {
      const std::optional<BigInt> now = BigInt::Parse(game.Saved("CoinCount"));
      if (!first) first = now;
      return now > first;
    });
  }

  RealGame game;
  const TempFolder install;
  const std::string content = install.path + "/share/tinguard";
};

TEST_F(Messages, ContentDamagedDuringPlayEndsTheGameTheSameWay) {
  Install();
  // The first level's map is loaded a moment after the start.
  const std::string path = content + Loader::ArchiveFolder() + "atlas_map_meadow.ab";
  const std::string good = ReadFile(path);
  std::string flipped = good;
  flipped[good.size() / 2] ^= 1;
  for (const std::string& bad : {good.substr(0, good.size() / 2), flipped}) {
    const int before = game.Reports("\"app_open\"");
    game.Launch();
    game.Await("the start", [&] { return game.Reports("\"app_open\"") > before; });
    WriteFile(path, bad);
    Await("the end", [&] { return !game.process->Running(); });
    EXPECT_EQ(game.process->AwaitExit(), 1);
    ExpectOneLine(*game.process, {path, "damaged"});
    WriteFile(path, good);
  }
}

TEST_F(Messages, NoDisplay) {
  game.environment["SDL_VIDEODRIVER"] = "";
  ExpectRefusal({"there is no display"});
}

TEST_F(Messages, NoAudioDeviceOnlySilencesTheGame) {
  game.environment["SDL_AUDIODRIVER"] = "none-such";
  game.LaunchToHomePage();
  EXPECT_EQ(game.process->Quit(), 0);
  ExpectOneLine(*game.process, {"the game is silent"});
}

TEST_F(Messages, NoDataFolder) {
  game.environment["XDG_DATA_HOME"] = game.folder.path;  // Where it would go instead.
  Process refused({game.program, "--data-dir", ""}, game.environment);
  EXPECT_EQ(refused.AwaitExit(), 1);
  ExpectOneLine(refused, {"--data-dir", "a folder must be named"});
}

TEST_F(Messages, DamagedSettings) {
  const std::string path = game.folder.path + "/settings.yaml";
  const std::pair<std::string, std::string> cases[] = {{"have_ad: true\nrun_mdoe: Debug", "run_mdoe"},
                                                       {"season_start: soon", "season_start"},
                                                       {"servers: {config: ", ":1"},
                                                       {"have_ad: &yes true\ndevice: {online: *yes}", ":2: an alias"},
                                                       {std::string("\xff\0\n\x01: [", 7), ""}};
  for (const auto& [text, culprit] : cases) {
    WriteFile(path, text);
    ExpectRefusal({path, culprit});
  }
}

// playtest quotes a hostile setting as the game does, and a saved value too; only its account of the screen has more
// than one line.
TEST_F(Messages, PlaytestEscapesTheSettingsAndTheSaveAsTheGameDoes) {
  const std::string& folder = game.folder.path;
  WriteFile(folder + "/settings.yaml", "run_mode: \"\\e]0;hi\\a\\e[2J\\nerror: forged\"\n");
  WriteFile(folder + "/script.txt", "set Junk \"\x1b[2J\"\nexpect-saved Junk clean\n");
  const std::vector<std::string> playtest{PLAYTEST_PROGRAM, "--data-dir", folder, folder + "/script.txt"};
  for (const auto& command : {std::vector<std::string>{game.program, "--data-dir", folder}, playtest}) {
    Process refused(command, game.environment);
    EXPECT_EQ(refused.AwaitExit(), 1);
    ExpectOneLine(refused, {"'run_mode' must be Debug or Release, not '\\x1b]0;hi\\x07\\x1b[2J\\nerror: forged'"});
  }
  fs::remove(folder + "/settings.yaml");
  Process failed(playtest, game.environment);
  EXPECT_EQ(failed.AwaitExit(), 1);
  EXPECT_THAT(failed.Output(), HasSubstr("the saved value is \\x1b[2J\n"));
  EXPECT_EQ(failed.Output().find('\x1b'), std::string::npos) << failed.Output();
}

TEST_F(Messages, DamagedContent) {
  Install();
  fs::remove_all(content);
  ExpectRefusal({"content is missing", content});

  CopyContent();
  const std::string archives = content + Loader::ArchiveFolder();
  // No new player would open the last of these for a long time.
  for (const std::string& path : {content + "/builtin.zip", archives + "manifest.ab", archives + "prefabs_panels.ab",
                                  archives + "atlas_hero_hero40.ab"}) {
    const std::string good = ReadFile(path);
    std::string overwritten = good;
    overwritten.replace(good.size() / 3, good.size() / 10, good.size() / 10, 'x');
    for (const std::string& bad : {good.substr(0, good.size() / 2), overwritten}) {
      WriteFile(path, bad);
      ExpectRefusal({path, "damaged"});
    }
    fs::remove(path);
    ExpectRefusal({path, "missing"});
    WriteFile(path, good);
  }
}

// Sound archives in the wrong files, listed so: the game finds out only when it asks one for what it should hold.
TEST_F(Messages, SwappedArchivesEndTheStartWithOneLine) {
  Install();
  const std::string archives = content + Loader::ArchiveFolder();
  DigestsByName digests = ReadDigestList(content + kDigestList);
  const std::string folder = std::string(Loader::ArchiveFolder()).substr(1);
  // The first pair left the loading screen up for good, the second crashed.
  for (const auto& [a, b] :
       {std::pair("prefabs_monster.ab", "prefabs_bullet.ab"), {"prefabs_items.ab", "prefabs_effect.ab"}}) {
    SCOPED_TRACE(fmt::format("{} and {}", a, b));
    const auto swap = [&] {
      fs::rename(archives + a, archives + "swap");
      fs::rename(archives + b, archives + a);
      fs::rename(archives + "swap", archives + b);
      std::swap(digests[folder + a], digests[folder + b]);
      WriteFile(content + kDigestList, WriteDigestList(digests));
    };
    swap();
    game.Launch();
    EXPECT_EQ(game.process->AwaitExit(), 1);
    ExpectOneLine(*game.process, {"no archive holds Assets/MainResources/Prefabs/"});
    swap();
  }
}

// Damage at random, a few cases a run: `--gtest_repeat=25` makes 300 of them.
class ContentFuzz : public Messages {
 protected:
  ContentFuzz() { Install(); }

  using Damage = std::function<std::string(const std::string& path, const std::string& good)>;

  std::size_t Below(std::size_t end) { return std::uniform_int_distribution<std::size_t>(0, end - 1)(random); }
  std::string Flipped(std::string bytes) {
    bytes[Below(bytes.size())] ^= static_cast<char>(1 << Below(8));
    return bytes;
  }
  // A member altered and the archive built again around it, so that every zip checksum is right.
  std::string Altered(const std::string& path, const std::string& good) {
    const std::size_t offset = path.ends_with(".ab") ? Loader::kArchiveOffset : 0;
    const ZipFile file(path, offset);
    ZipEntries entries;
    for (const std::string& name : file.Names()) entries[name] = file.Read(name);
    auto member = std::next(entries.begin(), static_cast<std::ptrdiff_t>(Below(entries.size())));
    member->second = member->second.empty() ? "x" : Flipped(member->second);
    return good.substr(0, offset) + BuildZip(entries);
  }

  const std::seed_seq::result_type seed = std::random_device()();
  std::mt19937 random{seed};
};

TEST_F(ContentFuzz, AnyDamageToAnyFileEndsTheStartWithOneLineThatNamesIt) {
  SCOPED_TRACE(fmt::format("seed {}", seed));
  const std::string list = content + kDigestList;
  std::vector<std::string> files = {list};
  for (const auto& [name, digest] : ReadDigestList(list)) files.push_back(content + "/" + name);
  const std::pair<const char*, Damage> damages[] = {
      {"cut short", [&](auto&, const std::string& good) { return good.substr(0, Below(good.size())); }},
      {"a bit flipped", [&](auto&, const std::string& good) { return Flipped(good); }},
      {"a member altered", [&](const std::string& path, const std::string& good) {
         // The list and the privacy notes are plain text, which has no members.
         return path == list || path.ends_with(".html") ? Flipped(good) : Altered(path, good);
       }}};
  for (int round = 0; round < 4; ++round) {
    for (const auto& [kind, damage] : damages) {
      const std::string path = files[Below(files.size())];
      SCOPED_TRACE(fmt::format("{}: {}", path, kind));
      const std::string good = ReadFile(path);
      WriteFile(path, damage(path, good));
      ExpectRefusal({path == list ? std::string(kDigestList).substr(1) : path});
      WriteFile(path, good);
    }
  }
}

TEST_F(Messages, ADamagedOrMissingSaveIsReplacedByItsCopyAndTheGameGoesOn) {
  game.LaunchToHomePage();
  AwaitIncome();
  ASSERT_EQ(game.process->Quit(), 0);
  const int coins = std::stoi(game.Saved("CoinCount"));
  game.LaunchToHomePage();
  ASSERT_EQ(game.process->Quit(), 0);

  const std::string rubbish(5000, '?');
  WriteFile(game.folder.path + "/save.db", rubbish);
  game.LaunchToHomePage();
  EXPECT_EQ(game.process->Quit(), 0);
  ExpectOneLine(*game.process, {"save.db is damaged", "save.damaged-1.db", "the copy taken on "});
  EXPECT_EQ(ReadFile(game.folder.path + "/save.damaged-1.db"), rubbish);
  EXPECT_GE(std::stoi(game.Saved("CoinCount")), coins);

  fs::remove(game.folder.path + "/save.db");
  game.LaunchToHomePage();
  EXPECT_EQ(game.process->Quit(), 0);
  ExpectOneLine(*game.process, {"save.db is missing", "the copy taken on "});
  EXPECT_GE(std::stoi(game.Saved("CoinCount")), coins);
}

// What a damaged or hostile save holds is quoted in the log, but short and escaped.
TEST_F(Messages, ASavedValueReachesTheLogEscapedAndShort) {
  game.LaunchToHomePage();
  ASSERT_EQ(game.process->Quit(), 0);
  {
    SaveFile save(game.folder.path + "/save.db");
    PrefMap values = save.Read();
    values["CoinCount"] = "\x1b]0;hi\a\x1b[2J\nerror: forged\r" + std::string(60'000, '9');
    save.Prepare();
    save.Write({"CoinCount"}, values);
  }
  game.LaunchToHomePage();
  EXPECT_EQ(game.process->Quit(), 0);
  ExpectOneLine(*game.process, {"CoinCount '\\x1b]0;hi\\x07\\x1b[2J\\nerror: forged\\r999",
                                "(60026 bytes in all)' is not sound; it is now '"});
  EXPECT_LT(game.process->Output().size(), 1000);
  EXPECT_LE(game.Saved("CoinCount").size(), 93);
}

// The list that ended every start, nested 60,000 deep, in the save and in its copy: longer than any value that the game
// writes, it is dropped unread in one line, and the copy that the start then takes no longer holds it.
TEST_F(Messages, ASavedListNestedTooDeepIsDroppedInOneLine) {
  game.LaunchToHomePage();
  ASSERT_EQ(game.process->Quit(), 0);
  const std::string deep = std::string(60'000, '[') + std::string(60'000, ']');
  {
    SaveFile save(game.folder.path + "/save.db");
    PrefMap values = save.Read();
    values["LostRewardDatas"] = deep;
    save.Prepare();
    save.Write({"LostRewardDatas"}, values);
  }
  fs::copy_file(game.folder.path + "/save.db", game.folder.path + "/save.backup.db",
                fs::copy_options::overwrite_existing);
  game.LaunchToHomePage();
  EXPECT_EQ(game.process->Quit(), 0);
  ExpectOneLine(*game.process, {"LostRewardDatas is not sound: at 120000 bytes", "it is dropped"});
  EXPECT_EQ(game.Saved("LostRewardDatas_Damaged"), DamagedCopy(deep));

  fs::remove(game.folder.path + "/save.db");
  game.LaunchToHomePage();
  EXPECT_EQ(game.process->Quit(), 0);
  ExpectOneLine(*game.process, {"save.db is missing", "the copy taken on "});
  EXPECT_EQ(game.Saved("LostRewardDatas"), "");
}

TEST_F(Messages, ASecondCopyIsRefusedAndTheFirstPlaysOn) {
  game.LaunchToHomePage();
  fs::remove(game.folder.path + "/save.lock");  // Deleting a file in the folder lets no second copy in.
  Process second({game.program, "--data-dir", game.folder.path}, game.environment);
  EXPECT_EQ(second.AwaitExit(), 1);
  ExpectOneLine(second, {"Another copy", game.folder.path});
  AwaitIncome();
}

// In debug mode the game says each time that it tried again, which is how the test knows that it did.
TEST_F(Messages, AFullDiskIsReportedOnceAndSavingGoesOnWhenThereIsRoom) {
  WriteFile(game.folder.path + "/settings.yaml", "run_mode: Debug");
  game.LaunchToHomePage();
  const auto count = [&](const std::string& text) {
    const std::string& output = game.process->Output();
    int found = 0;
    for (auto at = output.find(text); at != output.npos; at = output.find(text, at + 1)) ++found;
    return found;
  };
  game.process->SetDiskFull(true);
  game.Await("two tries more", [&] { return count("Progress still cannot be saved") >= 2; });
  game.process->SetDiskFull(false);
  AwaitIncome();
  EXPECT_EQ(game.process->Quit(), 0);
  EXPECT_EQ(count("Progress cannot be saved ("), 1) << game.process->Output();
}

TEST_F(Messages, AtQuitWhatCannotBeSavedIsNamed) {
  game.LaunchToHomePage();
  // The copy that a start takes would fail too, in a line of its own.
  game.Await("the copy", [&] { return fs::exists(game.folder.path + "/save.backup.db"); });
  game.process->SetDiskFull(true);
  game.Await("the message", [&] { return !game.process->Output().empty(); });
  EXPECT_EQ(game.process->Quit(), 0);
  const std::string& output = game.process->Output();
  EXPECT_EQ(std::ranges::count(output, '\n'), 2) << output;
  EXPECT_THAT(output, HasSubstr("Progress cannot be saved"));
  EXPECT_THAT(output.substr(output.find('\n')), HasSubstr("so what changed in the last minute is lost: "));
}

}  // namespace
}  // namespace tg
