#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "engine/prefs/prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tg {

struct PrefKeyHash : std::hash<std::string_view> {
  using is_transparent = void;
};
using PrefMap = std::unordered_map<std::string, PrefValue, PrefKeyHash, std::equal_to<>>;
using PrefKeys = std::set<std::string, std::less<>>;

struct SaveError : std::runtime_error {
  SaveError(const std::string& message, bool damaged) : std::runtime_error(message), damaged(damaged) {}

  bool damaged;  // The file is at fault, not the disk or the permissions.
};

// One SQLite file of preferences. Every operation throws a SaveError when it fails. Opened to be read alone, a file is
// judged as it was found: SQLite would otherwise roll a journal beside it into it first.
class SaveFile {
 public:
  // Read alone, it is SQLite's read-only connection: it sees all that a game that has the file open has committed, in
  // the WAL too, and neither writes nor tidies up anything of the save's own.
  enum class Access { Write, Read };

  explicit SaveFile(const std::filesystem::path& path, Access access = Access::Write);

  // Checks the whole file first, and that it holds the game's own table, keyed by text, and nothing else. A text or
  // blob longer than kLongestSavedText is left out unread, and listed in `tooLong` when it is given.
  PrefMap Read(std::vector<LongValue>* tooLong = nullptr);
  // Makes it ready for Write.
  void Prepare();
  // Stores those keys in one transaction; one that has no value is deleted.
  void Write(const PrefKeys& keys, const PrefMap& values);
  // Gives the disk back the room that deleted values left, when it is more than any one value the game writes: the
  // room of a long value would otherwise be carried on in the file, and in every copy of it.
  void Compact();
  void CopyTo(const std::filesystem::path& target);

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  void Store(const std::string& key, const PrefValue* value);
  Statement Compile(const char* sql);
  bool Step(const Statement& statement);
  void Execute(const char* sql);
  [[noreturn]] void Fail() const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace tg
