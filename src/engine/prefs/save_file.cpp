#include "engine/prefs/save_file.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace tg {
namespace {

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

PrefValue ValueAt(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return std::int64_t{sqlite3_column_int64(row, column)};
    case SQLITE_FLOAT:
      return sqlite3_column_double(row, column);
    default:
      return TextAt(row, column);
  }
}

void BindAt(sqlite3_stmt* statement, int index, std::int64_t value) { sqlite3_bind_int64(statement, index, value); }
void BindAt(sqlite3_stmt* statement, int index, double value) { sqlite3_bind_double(statement, index, value); }
void BindAt(sqlite3_stmt* statement, int index, const std::string& value) {
  sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// The game has only ever made its table with this, so every save it wrote holds just what this makes. Should it change,
// Read must still trust the saves made before.
constexpr const char* kMakeTable = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)";

// A row for each table, index, view and trigger, with its statement; not where it is stored, which a copy changes.
constexpr const char* kListSchema =
    "SELECT quote(type) || ' ' || quote(name) || ' ' || quote(tbl_name) || ' ' || quote(sql) FROM sqlite_schema "
    "ORDER BY 1";

int ListEntry(void* schema, int, char** row, char**) {
  static_cast<std::vector<std::string>*>(schema)->emplace_back(row[0]);
  return SQLITE_OK;
}

// What the game's own statement makes: the table and the index of its key. Should SQLite fail to make it, no save can
// be judged, and none is called damaged.
const std::vector<std::string>& OwnSchema() {
  static const std::vector<std::string> own = [] {
    std::vector<std::string> schema;
    sqlite3* memory = nullptr;
    const bool made = sqlite3_open(":memory:", &memory) == SQLITE_OK &&
                      sqlite3_exec(memory, kMakeTable, nullptr, nullptr, nullptr) == SQLITE_OK &&
                      sqlite3_exec(memory, kListSchema, ListEntry, &schema, nullptr) == SQLITE_OK;
    const std::string failure = sqlite3_errmsg(memory);
    sqlite3_close(memory);
    if (!made) throw SaveError(failure, false);
    return schema;
  }();
  return own;
}

}  // namespace

SaveFile::SaveFile(const std::filesystem::path& path, Access access) : database(nullptr, sqlite3_close_v2) {
  sqlite3* opened = nullptr;
  const int flags = access == Access::Read ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  const int result = sqlite3_open_v2(std::filesystem::absolute(path).c_str(), &opened, flags, nullptr);
  database.reset(opened);
  if (result != SQLITE_OK) Fail();
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

PrefMap SaveFile::Read(std::vector<LongValue>* tooLong) {
  const Statement check = Compile("PRAGMA integrity_check(1)");
  if (!Step(check) || TextAt(check.get(), 0) != "ok") throw SaveError("it fails its integrity check", true);
  // A trigger, a view, an index, a constraint or a column of anyone else's may refuse, drop or change what a save
  // writes, for one key or for some values only, and no trial write finds every such rule. So only a file that holds
  // exactly what the game makes is trusted.
  std::vector<std::string> schema;
  if (sqlite3_exec(database.get(), kListSchema, ListEntry, &schema, nullptr) != SQLITE_OK) Fail();
  if (schema != OwnSchema()) throw SaveError("its schema is not the game's own", true);
  // Each row's kind is read first, and of a text or blob its size, neither of which reads what it holds. Only a value
  // that is not too long is then read.
  PrefMap values;
  std::vector<LongValue> longValues;
  const Statement value = Compile("SELECT value FROM prefs WHERE rowid = ?");
  // One handle moves from row to row, since opening one compiles a statement.
  std::unique_ptr<sqlite3_blob, int (*)(sqlite3_blob*)> blob(nullptr, sqlite3_blob_close);
  const auto open = [&](sqlite3_int64 row) {
    if (blob) {
      if (sqlite3_blob_reopen(blob.get(), row) != SQLITE_OK) Fail();
      return;
    }
    sqlite3_blob* opened = nullptr;
    const int result = sqlite3_blob_open(database.get(), "main", "prefs", "value", row, 0, &opened);
    blob.reset(opened);
    if (result != SQLITE_OK) Fail();
  };
  const Statement rows =
      Compile("SELECT rowid, typeof(key) = 'text', key, typeof(value) IN ('text', 'blob') FROM prefs");
  while (Step(rows)) {
    // The game binds every key as text. A blob or a null key is a row beside the text one that reads the same, which
    // no write of the game's ever reaches.
    if (sqlite3_column_int(rows.get(), 1) != 1) throw SaveError("it holds a key that is not text", true);
    const sqlite3_int64 row = sqlite3_column_int64(rows.get(), 0);
    std::string key = TextAt(rows.get(), 2);
    if (sqlite3_column_int(rows.get(), 3) == 1) {
      open(row);
      const auto size = static_cast<std::size_t>(sqlite3_blob_bytes(blob.get()));
      if (size > kLongestSavedText) {
        std::string start(kLongestSavedText + 1, '\0');
        if (sqlite3_blob_read(blob.get(), start.data(), static_cast<int>(start.size()), 0) != SQLITE_OK) Fail();
        longValues.push_back({std::move(key), std::move(start), size});
        continue;
      }
    }
    sqlite3_bind_int64(value.get(), 1, row);
    if (Step(value)) values[std::move(key)] = ValueAt(value.get(), 0);
    sqlite3_reset(value.get());
  }
  if (tooLong) *tooLong = std::move(longValues);
  return values;
}

void SaveFile::Prepare() {
  // SQLite opens a file that it may not write for reading alone, and every save would then fail.
  if (sqlite3_db_readonly(database.get(), "main") == 1) throw SaveError(std::strerror(EACCES), false);
  Execute(kMakeTable);
  Execute("PRAGMA journal_mode=WAL");
  Execute("PRAGMA synchronous=NORMAL");
  // The system's SQLite may write zeros over every page that it frees, which would make dropping a long value cost as
  // much as writing it again. The save holds no secrets.
  Execute("PRAGMA secure_delete=FAST");
  sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void SaveFile::Write(const PrefKeys& keys, const PrefMap& values) {
  Execute("BEGIN IMMEDIATE");
  try {
    for (const std::string& key : keys) {
      const auto found = values.find(key);
      Store(key, found == values.end() ? nullptr : &found->second);
    }
    Execute("COMMIT");
  } catch (const SaveError&) {
    sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void SaveFile::Compact() {
  std::int64_t freeBytes = 0;
  {
    const Statement free = Compile("SELECT freelist_count * page_size FROM pragma_freelist_count, pragma_page_size");
    if (Step(free)) freeBytes = sqlite3_column_int64(free.get(), 0);
  }
  // Only once the statement is done: no VACUUM runs beside another.
  if (freeBytes > static_cast<std::int64_t>(kLongestSavedText)) Execute("VACUUM");
}

void SaveFile::CopyTo(const std::filesystem::path& target) {
  const Statement copy = Compile("VACUUM INTO ?");
  BindAt(copy.get(), 1, std::filesystem::absolute(target).string());
  Step(copy);
}

// One that has no value is deleted.
void SaveFile::Store(const std::string& key, const PrefValue* value) {
  const Statement statement =
      Compile(value ? "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)" : "DELETE FROM prefs WHERE key = ?");
  BindAt(statement.get(), 1, key);
  if (value) std::visit([&](const auto& held) { BindAt(statement.get(), 2, held); }, *value);
  Step(statement);
}

SaveFile::Statement SaveFile::Compile(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
  return {statement, sqlite3_finalize};
}

bool SaveFile::Step(const Statement& statement) {
  const int result = sqlite3_step(statement.get());
  if (result != SQLITE_ROW && result != SQLITE_DONE) Fail();
  return result == SQLITE_ROW;
}

void SaveFile::Execute(const char* sql) {
  if (sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
}

void SaveFile::Fail() const {
  // Our statements are fixed, so a plain error, a constraint or a mismatch means that the table is not what it should
  // be.
  const int code = sqlite3_errcode(database.get());
  // A save is judged through a connection that may not write, which a journal of an unfinished write stops. The game's
  // saves keep a write-ahead log instead, and what the journal would undo must be kept as it was found.
  if (sqlite3_extended_errcode(database.get()) == SQLITE_READONLY_ROLLBACK) {
    throw SaveError("a write to it was cut short, and its journal is not the game's", true);
  }
  // Of a disk too full for the files beside the database, SQLite itself says only "disk I/O error".
  const int cause = code == SQLITE_IOERR ? sqlite3_system_errno(database.get()) : 0;
  throw SaveError(cause != 0 ? std::strerror(cause) : sqlite3_errmsg(database.get()),
                  code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR ||
                      code == SQLITE_CONSTRAINT || code == SQLITE_MISMATCH);
}

}  // namespace tg
