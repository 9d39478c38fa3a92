#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "core/resources/loader.h"
#include "core/resources/lookup_tables.h"
#include "core/resources/resource_manager.h"
#include "engine/assets/builtin.h"
#include "engine/assets/content_digests.h"
#include "engine/assets/zip_file.h"
#include "engine/base/files.h"
#include "engine/run/log.h"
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
  std::string archive, member;       // or one member of one.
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
      Remove(change.archive, change.member);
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

  void Remove(const std::string& archive, const std::string& member) const {
    const ZipFile file(built + "/" + archive, OffsetOf(archive));
    ZipEntries entries;
    for (const std::string& name : file.Names()) {
      if (name != member) entries[name] = file.Read(name);
    }
    Replace(archive, ReadFile(built + "/" + archive).substr(0, OffsetOf(archive)) + BuildZip(entries));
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

// The game on mismatched content. It must either play as if nothing were wrong, or end at once with one line that
// names what it lacks and exit code 1: never crash, hang or stay on the loading screen.
class Trial {
 public:
  Trial(const std::string& program, const std::string& built, Mismatch change)
      : change(std::move(change)), content(built, this->change), culprits(Culprits(built, this->change)) {
    const std::string installed = content.folder + "/../../bin/tinguard";
    fs::create_directories(fs::path(installed).parent_path());
    fs::create_hard_link(program, installed);
    game.program = installed;
    game.Launch();
  }

  // Empty while it runs; then "fine" or what went wrong.
  std::string Verdict(Clock::duration patience) {
    if (!game.process->Running()) return Ended(game.process->AwaitExit());
    if (game.Reports("\"app_home\"") > 0) return PlayedOn(game.process->Quit());
    if (Clock::now() - start < patience) return "";
    game.process->Kill();
    return "hangs: " + game.process->Output();
  }

  const Mismatch change;

 private:
  std::string Ended(int code) {
    const std::string& output = game.process->Output();
    if (code != 1) return fmt::format("exit code {}: {}", code, output);
    if (std::ranges::count(output, '\n') != 1) return "more than one line: " + output;
    for (const std::string& name : culprits) {
      if (output.find(name) != output.npos) return "fine";
    }
    return "a line that names none of it: " + output;
  }
  // What the home page loads may end the run too, as it must.
  std::string PlayedOn(int code) { return code == 0 && game.process->Output().empty() ? "fine" : Ended(code); }

  const MismatchedContent content;
  const std::vector<std::string> culprits;
  RealGame game;
  const Clock::time_point start = Clock::now();
};

// Runs a few at a time, and lists every fault.
std::vector<std::string> Faults(const std::string& program, const std::string& built,
                                const std::vector<Mismatch>& changes, std::size_t atOnce, Clock::duration patience) {
  std::vector<std::string> faults;
  std::vector<std::unique_ptr<Trial>> running;
  std::size_t next = 0, done = 0;
  while (next < changes.size() || !running.empty()) {
    while (running.size() < atOnce && next < changes.size())
      running.push_back(std::make_unique<Trial>(program, built, changes[next++]));
    std::erase_if(running, [&](const std::unique_ptr<Trial>& trial) {
      const std::string verdict = trial->Verdict(patience);
      if (verdict.empty()) return false;
      if (verdict != "fine") {
        faults.push_back(trial->change.what + ": " + Escaped(Shortened(verdict, 400)));
        fmt::print(stderr, "{}\n", faults.back());
      }
      if (++done % 100 == 0) fmt::print(stderr, "{} of {}, {} faults\n", done, changes.size(), faults.size());
      return true;
    });
    Sleep(0.02);
  }
  return faults;
}

std::string Listed(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& fault : faults) text += fault + "\n";
  return text;
}

// The archives are read with the game's own code, which wants a run.
using ContentMismatch = RunTest;

// A few at random, in a few seconds: `DISABLED_Every` runs them all, which takes long.
TEST_F(ContentMismatch, AFewSwapsAndRemovalsEachPlayOnOrEndWithOneLineThatNamesWhatIsMissing) {
  const std::seed_seq::result_type seed = std::random_device()();
  SCOPED_TRACE(fmt::format("seed {}", seed));
  std::mt19937 random(seed);
  std::vector<Mismatch> all = AllMismatches(WithContent().contentDir), some;
  const auto firstRemoval = std::ranges::find_if(all, [](const Mismatch& change) { return change.swapped.empty(); });
  std::sample(all.begin(), firstRemoval, std::back_inserter(some), 3, random);
  std::sample(firstRemoval, all.end(), std::back_inserter(some), 3, random);
  const std::vector<std::string> faults =
      Faults(TINGUARD_PROGRAM, WithContent().contentDir, some, 3, std::chrono::minutes(4));
  EXPECT_TRUE(faults.empty()) << Listed(faults);
}

// It takes a copy of the game and its content, so that a build meanwhile changes neither.
TEST_F(ContentMismatch, DISABLED_Every) {
  const TempFolder copy;
  fs::copy_file(TINGUARD_PROGRAM, copy.path + "/tinguard");
  fs::copy(WithContent().contentDir, copy.path + "/content", fs::copy_options::recursive);
  const char* atOnce = std::getenv("TINGUARD_AT_ONCE");
  std::vector<Mismatch> all = AllMismatches(copy.path + "/content");
  // To look again at some: those whose description holds this text.
  if (const char* only = std::getenv("TINGUARD_ONLY")) {
    std::erase_if(all, [&](const Mismatch& change) { return change.what.find(only) == std::string::npos; });
  }
  const std::vector<std::string> faults = Faults(copy.path + "/tinguard", copy.path + "/content", all,
                                                 atOnce ? std::stoul(atOnce) : 5, std::chrono::minutes(1));
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << Listed(faults);
}

}  // namespace
}  // namespace tg
