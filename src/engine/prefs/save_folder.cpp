#include "engine/prefs/save_folder.h"

#include <sys/file.h>

#include <cerrno>
#include <cstring>

#include "engine/run/log.h"

namespace tg {

namespace fs = std::filesystem;

SaveFolder::SaveFolder(fs::path path, PrefMap& values)
    : folder(std::move(path)), save(folder / "save.db"), backup(folder / "save.backup.db") {
  Lock();
  try {
    values = Load();
    file->Prepare();
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("Cannot use {}: {}", save.string(), error.what()));
  }
  if (!values.empty()) TakeBackup();
}

// The system drops the lock with the process, however that ends.
void SaveFolder::Lock() {
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error) lock.reset(std::fopen((folder / "save.lock").c_str(), "ae"));
  if (!lock) {
    throw std::runtime_error(fmt::format("Cannot use the data folder {}: {}", folder.string(),
                                         error ? error.message() : std::strerror(errno)));
  }
  if (flock(fileno(lock.get()), LOCK_EX | LOCK_NB) == 0) return;
  if (errno == EWOULDBLOCK) {
    throw std::runtime_error(fmt::format("Another copy of the game is using the data folder {}", folder.string()));
  }
  // Some network folders cannot be locked. Playing on is better than refusing, but the player should know.
  Log::Warning("The data folder {} cannot be locked ({}), so nothing keeps a second copy of the game from using it",
               folder.string(), std::strerror(errno));
}

PrefMap SaveFolder::Load() {
  const bool existed = fs::exists(save);
  file.emplace(save);
  if (!existed) return {};
  try {
    return file->Read();
  } catch (const SaveError& error) {
    if (!error.damaged) throw;
    // Most likely a first start that got no further than making the file, but it may have been a save.
    if (fs::is_empty(save) && !fs::exists(backup)) {
      Log::Warning("{} is empty and there is no copy of it, so the game starts afresh", save.string());
      return {};
    }
    return Recover(error.what());
  }
}

PrefMap SaveFolder::Recover(const std::string& damage) {
  file.reset();
  const fs::path aside = PutAside(save);
  PrefMap values;
  std::string backupAside;
  if (fs::exists(backup)) {
    try {
      values = SaveFile(backup).Read();
      fs::copy_file(backup, save);
    } catch (const SaveError& error) {
      if (!error.damaged) throw;
      backupAside = fmt::format(", and its copy {} is damaged too ({}) and was kept as {}", backup.filename().string(),
                                error.what(), PutAside(backup).filename().string());
    }
  }
  Log::Error("{} is damaged ({}) and was kept as {}{}. The game goes on {}.", save.string(), damage,
             aside.filename().string(), backupAside,
             values.empty() ? "afresh" : "from the copy taken at its last good start");
  file.emplace(save);
  return values;
}

fs::path SaveFolder::PutAside(const fs::path& damaged) const {
  fs::path aside;
  int number = 0;
  do {
    aside = folder / fmt::format("save.damaged-{}.db", ++number);
  } while (fs::exists(aside));
  for (const char* part : {"-wal", "-shm", "-journal", ""}) {
    if (fs::exists(damaged.string() + part)) fs::rename(damaged.string() + part, aside.string() + part);
  }
  return aside;
}

void SaveFolder::TakeBackup() {
  const fs::path unfinished = folder / "save.backup.tmp";
  try {
    fs::remove(unfinished);
    file->CopyTo(unfinished);
    fs::rename(unfinished, backup);
  } catch (const std::runtime_error& error) {
    std::error_code ignored;
    fs::remove(unfinished, ignored);
    Log::Warning("No copy of the saved progress could be taken: {}", error.what());
  }
}

}  // namespace tg
