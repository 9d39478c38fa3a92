#include "engine/prefs/save_folder.h"

#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <ranges>

#include "engine/run/log.h"

namespace tg {
namespace {

namespace fs = std::filesystem;

// The save and what SQLite keeps beside it, the save first.
constexpr const char* kParts[] = {"", "-wal", "-shm", "-journal"};

// What SQLite would read with a file, but that is not part of what the game copied into it.
void RemoveBeside(const fs::path& file) {
  for (const char* part : kParts | std::views::drop(1)) fs::remove(file.string() + part);
}

// When a copy was taken, in the player's own time, or nothing when the system cannot say.
std::string TakenAt(const fs::path& copy) {
  std::error_code unknown;
  const auto written = fs::last_write_time(copy, unknown);
  if (unknown) return {};
  const std::time_t time = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
  std::tm local{};
  char text[32];
  if (!localtime_r(&time, &local) || std::strftime(text, sizeof text, "%Y-%m-%d at %H:%M", &local) == 0) return {};
  return text;
}

// How a line names the copy to go back to.
std::string TheCopy(const fs::path& copy) {
  const std::string at = TakenAt(copy);
  return at.empty() ? "the copy taken at a start that went well" : "the copy taken on " + at;
}

}  // namespace

SaveFolder::SaveFolder(fs::path path, PrefMap& values)
    : folder(std::move(path)), save(folder / "save.db"), backup(folder / "save.backup.db") {
  Lock();
  try {
    values = Load();
    file->Prepare();
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("Cannot use {}: {}", save.string(), error.what()));
  }
}

// The lock is on the folder itself, which deleting or replacing a file in it does not release, and the system drops it
// with the process, however that ends.
void SaveFolder::Lock() {
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error) lock.reset(opendir(folder.c_str()));
  if (!lock) {
    throw std::runtime_error(fmt::format("Cannot use the data folder {}: {}", folder.string(),
                                         error ? error.message() : std::strerror(errno)));
  }
  if (flock(dirfd(lock.get()), LOCK_EX | LOCK_NB) == 0) return;
  if (errno == EWOULDBLOCK) {
    throw std::runtime_error(fmt::format("Another copy of the game is using the data folder {}", folder.string()));
  }
  // Some network folders cannot be locked. Playing on is better than refusing, but the player should know.
  Log::Warning("The data folder {} cannot be locked ({}), so nothing keeps a second copy of the game from using it",
               folder.string(), std::strerror(errno));
}

PrefMap SaveFolder::Load() {
  // In place of one of the files of SQLite, a pipe or a folder fails with a message that says nothing, or only at the
  // first save.
  for (const char* part : kParts) {
    std::error_code unknown;
    const fs::path name = save.string() + part;
    const fs::file_status status = fs::status(name, unknown);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
      throw std::runtime_error(name.filename().string() + " is not a regular file");
    }
  }
  if (!fs::exists(save)) {
    if (HasBackup()) return Recover("is missing");
    file.emplace(save);
    return {};
  }
  try {
    PrefMap values = SaveFile(save, SaveFile::Access::Read).Read(&tooLong);
    file.emplace(save);
    return values;
  } catch (const SaveError& error) {
    if (!error.damaged) throw;
    // Most likely a first start that got no further than making the file, but it may have been a save.
    if (fs::is_empty(save) && !HasBackup()) {
      Log::Warning("{} is empty and there is no copy of it, so the game starts afresh", save.string());
      file.emplace(save);
      return {};
    }
    return Recover(fmt::format("is damaged ({})", error.what()));
  }
}

// Should the game be killed on the way, the next start finds the save damaged or missing still, and recovers it in the
// same way: the copy is made under another name first, then what is at fault is put aside, and only then does the copy
// take its place. What is judged is that file alone, which is what the game goes on from.
PrefMap SaveFolder::Recover(const std::string& problem) {
  file.reset();
  PrefMap values;
  bool restoring = false;
  std::string backupDamage;
  const fs::path restored = folder / "save.restore.tmp";
  if (HasBackup()) {
    std::error_code unknown;
    // Ours is a file. A folder of that name is someone else's, and may hold what they want to keep.
    if (fs::is_directory(fs::symlink_status(restored, unknown))) {
      Log::Warning("{} was in the way and was kept as {}", restored.string(), PutAside(restored).filename().string());
    }
    fs::remove(restored);
    RemoveBeside(restored);
    fs::copy_file(backup, restored);
    try {
      values = SaveFile(restored, SaveFile::Access::Read).Read(&tooLong);
      restoring = true;
    } catch (const SaveError& error) {
      if (!error.damaged) throw;
      backupDamage = error.what();
      fs::remove(restored);
    }
  }
  const bool found = fs::exists(save);
  const fs::path aside = PutAside(save);
  const std::string keptAs = found ? " and was kept as " + aside.filename().string() : "";
  std::string backupAside;
  if (!backupDamage.empty()) {
    backupAside = fmt::format(", and its copy {} is damaged too ({}) and was kept as {}", backup.filename().string(),
                              backupDamage, PutAside(backup).filename().string());
  }
  if (restoring) fs::rename(restored, save);
  Log::Error("{} {}{}{}. The game goes on {}.", save.string(), problem, keptAs, backupAside,
             restoring ? "from " + TheCopy(backup) : "afresh");
  file.emplace(save);
  return values;
}

void SaveFolder::Write(const PrefKeys& keys, const PrefMap& values) {
  file->Write(keys, values);
  if (std::exchange(written, true)) return;
  try {
    file->Compact();
  } catch (const SaveError& error) {
    // The save is sound; it only takes more room than it needs.
    Log::Warning("{} could not be made smaller: {}", save.string(), error.what());
  }
}

bool SaveFolder::HasBackup() const {
  std::error_code unknown;
  return fs::is_regular_file(backup, unknown);
}

// The file goes first: what it leaves beside it, should the game be killed here, is put aside at the next start.
fs::path SaveFolder::PutAside(const fs::path& damaged) const {
  fs::path aside;
  int number = 0;
  do {
    aside = folder / fmt::format("save.damaged-{}.db", ++number);
  } while (std::ranges::any_of(kParts, [&](const char* part) { return fs::exists(aside.string() + part); }));
  for (const char* part : kParts) {
    if (fs::exists(damaged.string() + part)) fs::rename(damaged.string() + part, aside.string() + part);
  }
  return aside;
}

void SaveFolder::TakeBackup() {
  std::error_code unknown;
  // No copy can ever take the place of a folder. Unlike a copy that fails for a while, that is for the player to mend.
  if (fs::is_directory(fs::symlink_status(backup, unknown))) {
    Log::Error("{} is a folder, so no copy of the saved progress can be kept to go back to should the save be damaged",
               backup.string());
    return;
  }
  const fs::path unfinished = folder / "save.backup.tmp";
  try {
    fs::remove(unfinished);
    file->CopyTo(unfinished);
    fs::rename(unfinished, backup);
    // Left by a copy before it, they would be read with this one.
    RemoveBeside(backup);
  } catch (const std::runtime_error& error) {
    std::error_code ignored;
    fs::remove(unfinished, ignored);
    // The player is told, since a recovery would go back further than they think.
    Log::Error("No copy of the saved progress could be taken ({}), so {}", error.what(),
               HasBackup() ? "a damaged save would be replaced by " + TheCopy(backup)
                           : "nothing could replace a damaged save");
  }
}

}  // namespace tg
