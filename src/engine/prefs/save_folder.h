#pragma once

#include <dirent.h>

#include <optional>
#include <utility>

#include "engine/prefs/save_file.h"

namespace tg {

// The saved progress in the data folder, held by one copy of the game at a time. The game keeps a copy of it in
// save.backup.db, taken when it asks. A damaged save.db, or one that holds more or other than the game's own table,
// becomes save.damaged-1.db (or -2, ...), and the game goes on from that copy, as it does when save.db is missing.
class SaveFolder {
 public:
  // Fills `values`. Throws a std::runtime_error when the folder cannot be used.
  SaveFolder(std::filesystem::path folder, PrefMap& values);

  // The first write of a run, which saves what the start mended, also gives back the room of what was deleted.
  void Write(const PrefKeys& keys, const PrefMap& values);
  // Copies what is saved to save.backup.db. A copy that fails is reported, and the last one is kept.
  void TakeBackup();
  // The values that were too long to read, once.
  std::vector<LongValue> TakeLongValues() { return std::exchange(tooLong, {}); }

 private:
  void Lock();
  PrefMap Load();
  PrefMap Recover(const std::string& problem);
  bool HasBackup() const;
  std::filesystem::path PutAside(const std::filesystem::path& damaged) const;

  std::filesystem::path folder, save, backup;
  std::unique_ptr<DIR, int (*)(DIR*)> lock{nullptr, closedir};
  std::optional<SaveFile> file;
  std::vector<LongValue> tooLong;
  bool written = false;
};

}  // namespace tg
