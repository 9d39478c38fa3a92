#include "engine/prefs/prefs.h"

#include <dlfcn.h>
#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <map>

#include "common/temp_folder.h"
#include "engine/base/files.h"
#include "engine/prefs/save_folder.h"
#include "support/run_test.h"
#include "support/thrown.h"

namespace tg {
namespace {

// While it lives, every write to a file fails. One that makes room after the first failure is a disk that another
// program clears: what was refused once can be written when it is tried again.
class FullDisk {
 public:
  enum Room { None, AfterTheFirstFailure };
  explicit FullDisk(Room room = None) : handler(std::signal(SIGXFSZ, room == None ? SIG_IGN : MakeRoom)) {
    roomMade = 0;
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit none{0, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);
  }

  static inline volatile std::sig_atomic_t roomMade = 0;

 private:
  // The write that failed still fails; those after it succeed.
  static void MakeRoom(int) {
    rlimit all{};
    getrlimit(RLIMIT_FSIZE, &all);
    all.rlim_cur = all.rlim_max;
    setrlimit(RLIMIT_FSIZE, &all);
    roomMade = 1;
  }

  rlimit limit{};
  void (*handler)(int);
};

// While it is set, the data folder's lock fails as it does on some network folders.
std::atomic<int> lockFailure = 0;

}  // namespace
}  // namespace tg

extern "C" int flock(int file, int operation) {
  if (const int failure = tg::lockFailure) {
    errno = failure;
    return -1;
  }
  static const auto real = reinterpret_cast<int (*)(int, int)>(dlsym(RTLD_NEXT, "flock"));
  return real(file, operation);
}

namespace tg {
namespace {

// While it is not negative, that many renames more succeed and the next one fails, which stops whatever makes them
// where a kill could.
std::atomic<int> renamesLeft = -1;

}  // namespace
}  // namespace tg

extern "C" int rename(const char* from, const char* to) {
  if (tg::renamesLeft >= 0 && tg::renamesLeft-- == 0) {
    errno = EIO;
    return -1;
  }
  static const auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
  return real(from, to);
}

namespace tg {
namespace {

// While it lives, this thread is held to the permissions of files, as a player who is not root is.
class HeldToPermissions {
 public:
  HeldToPermissions() {
    syscall(SYS_capget, &header, saved);
    __user_cap_data_struct held[2] = {saved[0], saved[1]};
    held[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
    syscall(SYS_capset, &header, held);
  }
  ~HeldToPermissions() { syscall(SYS_capset, &header, saved); }

 private:
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved[2]{};
};

// A file that these statements make.
void MakeDatabase(const std::string& file, const std::string& statements) {
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(database, statements.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
  sqlite3_free(error);
  sqlite3_close(database);
}

struct PrefsTest : TempFolder, RunTest {
  PrefsTest() { Start(); }
  void Start() { Restart({.dataDir = path}); }
  // As a start that goes well does, it leaves the save as the copy to go back to.
  void SaveCoinsAndStart(int coins) {
    Prefs::SetInt("coins", coins);
    Prefs::TakeBackup();
    Step();
    Start();
  }
  std::string Contents(const std::string& name) const {
    std::ifstream file(path + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
  // Whether one of the files that were put aside holds these bytes.
  bool KeptAside(const std::string& bytes) const {
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
      const std::string name = entry.path().filename();
      if (name.starts_with("save.damaged-") && Contents(name) == bytes) return true;
    }
    return false;
  }
};

TEST_F(PrefsTest, AKillKeepsAllFinishedFramesAndNothingOfTheLast) {
  const std::string text("007\0'; --铁", 12);
  Prefs::SetInt("gone", 1);
  Step();
  Prefs::SetInt("int", -5);
  Prefs::SetFloat("float", 0.3f);
  Prefs::SetString("text", text);
  Prefs::DeleteKey("gone");
  Step();
  Prefs::SetInt("int", 6);
  EXPECT_EQ(Prefs::GetInt("int"), 6);

  Start();
  EXPECT_EQ(Prefs::GetInt("int"), -5);
  EXPECT_EQ(Prefs::GetFloat("float"), 0.3f);
  EXPECT_EQ(Prefs::GetString("text"), text);
  EXPECT_EQ(Prefs::GetInt("text", 9), 9);
  EXPECT_FALSE(Prefs::HasKey("gone"));
}

TEST_F(PrefsTest, RefusesASecondCopyAndAFolderThatIsNone) {
  Prefs::Open();
  PrefMap values;
  EXPECT_TRUE(Thrown([&] { SaveFolder(path, values); }).starts_with("Another copy of the game"));
  std::filesystem::remove(path + "/save.lock");
  EXPECT_TRUE(Thrown([&] { SaveFolder(path, values); }).starts_with("Another copy of the game"));
  EXPECT_TRUE(Thrown([&] { SaveFolder(path + "/save.db/below", values); }).starts_with("Cannot use the data folder"));
}

// A pipe or a folder in place of the save or of a file that SQLite keeps beside it is refused by name, and nothing
// waits on it. In place of the lock or of the copy, it does no harm.
TEST_F(PrefsTest, WhatIsNotARegularFileIsRefusedByNameOrPassedOver) {
  SaveCoinsAndStart(1);
  Restart({});
  std::filesystem::rename(path + "/save.db", path + "/kept");
  for (const std::string name : {"save.db", "save.db-wal", "save.db-shm"}) {
    for (const bool pipe : {true, false}) {
      if (name != "save.db") std::filesystem::copy_file(path + "/kept", path + "/save.db");
      const std::string placed = path + "/" + name;
      ASSERT_EQ(pipe ? mkfifo(placed.c_str(), 0600) : mkdir(placed.c_str(), 0700), 0);
      Start();
      EXPECT_EQ(Thrown([] { Prefs::Open(); }),
                fmt::format("Cannot use {}/save.db: {} is not a regular file", path, name));
      Restart({});
      std::filesystem::remove(placed);
      std::filesystem::remove(path + "/save.db");
    }
  }
  std::filesystem::rename(path + "/kept", path + "/save.db");
  for (const char* name : {"/save.lock", "/save.backup.db"}) {
    std::filesystem::remove(path + name);
    ASSERT_EQ(mkfifo((path + name).c_str(), 0600), 0);
  }
  Start();
  EXPECT_EQ(Prefs::GetInt("coins"), 1);
  Prefs::TakeBackup();
  Step();
  EXPECT_TRUE(std::filesystem::is_regular_file(path + "/save.backup.db"));
}

TEST_F(PrefsTest, RefusesAFolderOrASaveThatCannotBeWritten) {
  SaveCoinsAndStart(1);
  Restart({});
  for (const std::string& readOnly : {path, path + "/save.db"}) {
    namespace fs = std::filesystem;
    const fs::perms before = fs::status(readOnly).permissions();
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    std::string thrown;
    {
      const HeldToPermissions held;
      Start();
      thrown = Thrown([] { Prefs::Open(); });
      Restart({});
    }
    fs::permissions(readOnly, before);
    EXPECT_TRUE(thrown.starts_with("Cannot use " + path)) << thrown;
  }
  Start();
  EXPECT_EQ(Prefs::GetInt("coins"), 1);
}

TEST_F(PrefsTest, ALockThatFailsForAnotherReasonIsReported) {
  lockFailure = ENOLCK;
  Prefs::SetInt("coins", 1);
  lockFailure = 0;
  EXPECT_TRUE(TakeLog(fmt::format("The data folder {} cannot be locked ({})", path, std::strerror(ENOLCK))));
  Step();
  Start();
  EXPECT_EQ(Prefs::GetInt("coins"), 1);
}

// All was saved the frame before, so only the copy meets the full disk, or a folder of someone else's in its way. The
// player is told in a line of their own, once a start, which a release game shows too, and the last copy is kept. A
// recovery then says which copy it went back to.
TEST_F(PrefsTest, ACopyThatCannotBeTakenIsSaidOnceAndTheRecoveryNamesTheCopyItUses) {
  std::tm christmas{.tm_min = 30, .tm_hour = 8, .tm_mday = 25, .tm_mon = 11, .tm_year = 126, .tm_isdst = -1};
  const auto taken = std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(std::mktime(&christmas)));
  for (const bool fullDisk : {true, false}) {
    SCOPED_TRACE(fullDisk ? "a full disk" : "a folder in the way");
    Restart({});
    std::filesystem::remove_all(path);
    Start();
    SaveCoinsAndStart(1);
    std::filesystem::last_write_time(path + "/save.backup.db", taken);
    const std::string copy = Contents("save.backup.db");
    if (!fullDisk) WriteFile(path + "/save.backup.tmp/mine", "to keep");
    for (const int coins : {2, 3}) {
      Log::SetMinimumLevel(LogLevel::Error);
      Prefs::SetInt("coins", coins);
      Step();
      {
        std::optional<FullDisk> full;
        if (fullDisk) full.emplace();
        Prefs::TakeBackup();
        Step();
      }
      EXPECT_TRUE(TakeLog("), so a damaged save would be replaced by the copy taken on 2026-12-25 at 08:30"));
      Wait(3);
      EXPECT_FALSE(TakeLog("copy"));
      EXPECT_EQ(Contents("save.backup.db"), copy);
      EXPECT_EQ(std::filesystem::exists(path + "/save.backup.tmp"), !fullDisk);
      Start();
    }
    EXPECT_EQ(Contents("save.backup.tmp/mine"), fullDisk ? "" : "to keep");
    Restart({});
    std::filesystem::remove(path + "/save.db");
    Start();
    EXPECT_EQ(Prefs::GetInt("coins"), 1);
    EXPECT_TRUE(TakeLog("save.db is missing. The game goes on from the copy taken on 2026-12-25 at 08:30."));
  }
}

// The copy is taken only of a save that holds all that was written. Another program's transaction keeps the save from
// being written, but not the copy from being taken.
TEST_F(PrefsTest, NoCopyIsTakenOfASaveThatFailed) {
  SaveCoinsAndStart(1);
  Prefs::SetInt("coins", 2);
  sqlite3* other = nullptr;
  sqlite3_open((path + "/save.db").c_str(), &other);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  Prefs::TakeBackup();
  Step();
  EXPECT_TRUE(TakeLog("Progress cannot be saved (database is locked)"));
  Wait(3);
  sqlite3_close(other);
  Wait(2);
  Restart({});
  std::filesystem::remove(path + "/save.db");
  Start();
  EXPECT_EQ(Prefs::GetInt("coins"), 2);
  EXPECT_TRUE(TakeLog("save.db is missing. The game goes on from the copy"));
}

// No copy can replace it, and the player is told so in a line of its own, which a release game shows too.
TEST_F(PrefsTest, AFolderInPlaceOfTheCopyIsNamedOnce) {
  for (const char* inside : {"", "/in the way"}) {
    Restart({});
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path + "/save.backup.db" + inside);
    Start();
    Log::SetMinimumLevel(LogLevel::Error);
    Prefs::SetInt("coins", 1);
    Prefs::TakeBackup();
    Step();
    EXPECT_TRUE(TakeLog("save.backup.db is a folder, so no copy of the saved progress can be kept"));
    Wait(3);
    EXPECT_FALSE(TakeLog("save.backup.db"));
    Start();
    EXPECT_EQ(Prefs::GetInt("coins"), 1);
  }
}

TEST_F(PrefsTest, ADamagedSaveIsKeptAsideAndTheLastGoodStartIsUsed) {
  SaveCoinsAndStart(1);
  Prefs::SetInt("coins", 2);  // By a start that does not go well.
  Step();
  Start();
  const std::string good = Contents("save.db");
  const std::string damages[] = {"not a database", "", good.substr(0, 4096),
                                 good.substr(0, 4096) + std::string(8192, 'x')};
  int number = 0;
  for (const std::string& damaged : damages) {
    std::ofstream(path + "/save.db", std::ios::binary) << damaged;
    EXPECT_EQ(Prefs::GetInt("coins"), 1);
    EXPECT_TRUE(TakeLog("goes on from the copy"));
    EXPECT_EQ(Contents(fmt::format("save.damaged-{}.db", ++number)), damaged);
    Start();
  }
  SaveCoinsAndStart(3);
  EXPECT_EQ(Prefs::GetInt("coins"), 3);
}

// Each start is stopped after one step more of the recovery than the last, where a kill could stop it, and the start
// after it must still find the copy's values and keep what was put aside.
TEST_F(PrefsTest, ARecoveryStoppedAfterAnyStepIsFinishedByTheNextStart) {
  SaveCoinsAndStart(1);
  Restart({});
  const std::string copy = Contents("save.backup.db");
  const std::map<std::string, std::string> damages[] = {
      {{"save.db", "not a database"}, {"save.db-wal", "nor a journal"}},
      {},  // save.db is missing.
      {{"save.db-wal", "left over from a save that is gone"}},
  };
  for (const auto& damage : damages) {
    for (int steps = 0;; ++steps) {
      SCOPED_TRACE(fmt::format("{} files, stopped after {} steps", damage.size(), steps));
      Restart({});
      std::filesystem::remove_all(path);
      WriteFile(path + "/save.backup.db", copy);
      for (const auto& [name, bytes] : damage) WriteFile(path + "/" + name, bytes);
      renamesLeft = steps;
      Start();
      const bool stopped = Thrown([] { Prefs::Open(); }).starts_with("Cannot use");
      renamesLeft = -1;
      if (stopped) Start();
      EXPECT_EQ(Prefs::GetInt("coins"), 1);
      EXPECT_TRUE(TakeLog("The game goes on from the copy taken on "));
      for (const auto& [name, bytes] : damage) EXPECT_TRUE(KeptAside(bytes)) << name;
      EXPECT_FALSE(std::filesystem::exists(path + "/save.restore.tmp"));
      if (!stopped) break;
    }
  }
}

// Each save reads as if it held 2 coins, but holds a view, a trigger, a constraint, a column or an index that the game
// did not make, or a row under a key that is not text. Some refuse, drop or change what a save writes, for every key
// or for one, or keep a second row for a key, which reads the same as the game's and hides it; the others are no part
// of the game's own table either. Such a save is damaged, as it would be with no table: it is kept aside as it was
// found, and the game goes on from the copy. A level won then stays won at the next start, and so it does after a
// recovery from the copy taken since. A copy that is no better is kept aside too, and the game starts afresh.
TEST_F(PrefsTest, ASaveThatTheGameCouldNotHaveWrittenIsDamaged) {
  Prefs::SetInt("GameLevel", 5);
  SaveCoinsAndStart(1);
  Restart({});
  const std::string copy = Contents("save.backup.db");
  const std::string rows = "; INSERT INTO prefs VALUES('coins', 2), ('GameLevel', 5); ";
  const std::string table = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)" + rows;
  const std::string schema = "(its schema is not the game's own)", notText = "(it holds a key that is not text)";
  const std::pair<std::string, std::string> cases[] = {
      {"CREATE VIEW prefs AS SELECT 'coins' AS key, 2 AS value", schema},
      {table + "CREATE TRIGGER dropped BEFORE INSERT ON prefs BEGIN SELECT RAISE(IGNORE); END", schema},
      {table + "CREATE TRIGGER kept BEFORE DELETE ON prefs BEGIN SELECT RAISE(IGNORE); END", schema},
      {table + "CREATE TRIGGER reset AFTER INSERT ON prefs WHEN new.key = 'GameLevel' "
               "BEGIN UPDATE prefs SET value = 1 WHERE key = 'GameLevel'; END",
       schema},
      {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value, CHECK(key <> 'GameLevel' OR value <= 5))" + rows, schema},
      {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value CHECK(typeof(value) <> 'real'))" + rows, schema},
      {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER) STRICT" + rows, schema},
      {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value NUMERIC)" + rows, schema},
      {"CREATE TABLE prefs(key INTEGER PRIMARY KEY, value)", schema},
      {"CREATE TABLE prefs(key TEXT, value)" + rows, schema},
      {table + "ALTER TABLE prefs ADD COLUMN note", schema},
      {table + "CREATE INDEX byValue ON prefs(value)", schema},
      {table + "CREATE VIEW levels AS SELECT value FROM prefs WHERE key = 'GameLevel'", schema},
      // Read after the game's own row, so it would be the one that counts.
      {table + "INSERT INTO prefs VALUES(CAST('GameLevel' AS BLOB), 1)", notText},
      {table + "INSERT INTO prefs VALUES(NULL, 1)", notText},
  };
  for (const auto& [statements, damage] : cases) {
    SCOPED_TRACE(statements);
    std::filesystem::remove_all(path);
    WriteFile(path + "/save.backup.db", copy);
    MakeDatabase(path + "/save.db", statements);
    const std::string made = Contents("save.db");
    Start();
    EXPECT_EQ(Prefs::GetInt("coins"), 1);
    EXPECT_TRUE(TakeLog("save.db is damaged " + damage));
    EXPECT_TRUE(KeptAside(made));
    Prefs::TakeBackup();
    Step();
    Prefs::SetInt("GameLevel", 6);
    Step();
    Start();
    EXPECT_EQ(Prefs::GetInt("GameLevel"), 6);

    Restart({});
    std::filesystem::remove(path + "/save.db");
    Start();
    EXPECT_EQ(Prefs::GetInt("GameLevel"), 5);
    EXPECT_TRUE(TakeLog("save.db is missing. The game goes on from the copy"));
    Prefs::SetInt("GameLevel", 7);
    Step();
    Start();
    EXPECT_EQ(Prefs::GetInt("GameLevel"), 7);

    Restart({});
    std::filesystem::remove_all(path);
    std::filesystem::create_directory(path);
    for (const char* name : {"/save.db", "/save.backup.db"}) MakeDatabase(path + name, statements);
    Start();
    EXPECT_EQ(Prefs::GetInt("coins"), 0);
    EXPECT_TRUE(TakeLog("its copy save.backup.db is damaged too " + damage));
    Restart({});
  }
}

// A copy whose own file holds a trigger that a log beside it drops reads well through the log, and the game would go on
// from the file alone, trigger and all. A copy is judged alone, as it is used: this one is damaged, and kept aside
// whole. A log found beside the next copy, which SQLite would read with it, is not left there.
TEST_F(PrefsTest, ACopyIsJudgedAloneAndNothingIsLeftBesideIt) {
  const std::string backup = path + "/save.backup.db";
  MakeDatabase(backup,
               "PRAGMA journal_mode=WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY, value); "
               "INSERT INTO prefs VALUES('coins', 2), ('GameLevel', 5); "
               "CREATE TRIGGER reset AFTER INSERT ON prefs WHEN new.key = 'GameLevel' "
               "BEGIN UPDATE prefs SET value = 1 WHERE key = 'GameLevel'; END");
  sqlite3* database = nullptr;
  sqlite3_open(backup.c_str(), &database);
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  ASSERT_EQ(sqlite3_exec(database, "DROP TRIGGER reset", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(database);
  const std::string file = Contents("save.backup.db"), log = Contents("save.backup.db-wal");
  ASSERT_FALSE(log.empty());
  Start();
  EXPECT_EQ(Prefs::GetInt("coins"), 0);
  EXPECT_TRUE(TakeLog("its copy save.backup.db is damaged too (its schema is not the game's own)"));
  EXPECT_TRUE(Contents("save.damaged-1.db") == file);
  EXPECT_TRUE(Contents("save.damaged-1.db-wal") == log);
  Prefs::SetInt("GameLevel", 6);
  Step();
  Start();
  EXPECT_EQ(Prefs::GetInt("GameLevel"), 6);

  WriteFile(backup + "-wal", log);
  Prefs::TakeBackup();
  Step();
  EXPECT_FALSE(std::filesystem::exists(backup + "-wal"));
  Restart({});
  std::filesystem::remove(path + "/save.db");
  Start();
  EXPECT_EQ(Prefs::GetInt("GameLevel"), 6);
  EXPECT_TRUE(TakeLog("save.db is missing. The game goes on from the copy"));
}

// The journal of a write that was cut short is rolled into the save by SQLite as soon as the save is opened for
// writing. The game's saves never leave one, so a save that has one is damaged: it is judged without being written to,
// and kept aside with its journal as they were found.
TEST_F(PrefsTest, ASaveIsJudgedAsItWasFoundWithTheJournalBesideIt) {
  SaveCoinsAndStart(1);
  Restart({});
  const std::string cut = path + "/cut.db";
  MakeDatabase(cut,
               "PRAGMA journal_mode=DELETE; CREATE TABLE prefs(key TEXT PRIMARY KEY, value); "
               "INSERT INTO prefs VALUES('coins', 2)");
  sqlite3* database = nullptr;
  sqlite3_open(cut.c_str(), &database);
  // A cache too small for the transaction writes it to the file before it is committed.
  ASSERT_EQ(sqlite3_exec(
                database,
                "PRAGMA cache_size=2; BEGIN IMMEDIATE; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                "WHERE i < 2000) INSERT INTO prefs SELECT 'key' || i, randomblob(500) FROM n",
                nullptr, nullptr, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(database);
  const std::string file = Contents("cut.db"), journal = Contents("cut.db-journal");
  sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(database);
  std::filesystem::remove(cut);
  ASSERT_FALSE(journal.empty());
  WriteFile(path + "/save.db", file);
  WriteFile(path + "/save.db-journal", journal);
  Start();
  EXPECT_EQ(Prefs::GetInt("coins"), 1);
  EXPECT_TRUE(TakeLog("save.db is damaged (a write to it was cut short"));
  EXPECT_TRUE(Contents("save.damaged-1.db") == file);
  EXPECT_TRUE(Contents("save.damaged-1.db-journal") == journal);
}

// The recovery makes the copy under this name first. What it finds there of its own is left over from a recovery that
// was stopped, but a folder is not.
TEST_F(PrefsTest, AFolderInTheWayOfARecoveryIsKeptAside) {
  SaveCoinsAndStart(1);
  Restart({});
  std::filesystem::remove(path + "/save.db");
  WriteFile(path + "/save.restore.tmp/mine", "to keep");
  Start();
  EXPECT_EQ(Prefs::GetInt("coins"), 1);
  EXPECT_TRUE(TakeLog("save.restore.tmp was in the way and was kept as save.damaged-1.db"));
  EXPECT_TRUE(TakeLog("save.db is missing. The game goes on from the copy"));
  EXPECT_EQ(Contents("save.damaged-1.db/mine"), "to keep");
}

TEST_F(PrefsTest, StartsAfreshWhenTheCopyIsDamagedToo) {
  for (const char* name : {"/save.db", "/save.backup.db"}) std::ofstream(path + name) << name;
  SaveCoinsAndStart(3);
  EXPECT_TRUE(
      TakeLog("was kept as save.damaged-1.db, and its copy save.backup.db is damaged too (file is not a "
              "database) and was kept as save.damaged-2.db. The game goes on afresh."));
  EXPECT_EQ(Prefs::GetInt("coins"), 3);
  EXPECT_EQ(Contents("save.damaged-2.db"), "/save.backup.db");
}

TEST_F(PrefsTest, AnEmptyFileIsDamageOnlyOnceThereWasProgress) {
  std::ofstream(path + "/save.db");
  SaveCoinsAndStart(3);
  EXPECT_EQ(Prefs::GetInt("coins"), 3);
  EXPECT_TRUE(TakeLog("save.db is empty and there is no copy of it, so the game starts afresh"));
  EXPECT_FALSE(TakeLog("is damaged"));

  Restart({});
  std::ofstream(path + "/save.db");
  Start();
  EXPECT_EQ(Prefs::GetInt("coins"), 3);
  EXPECT_TRUE(TakeLog("is damaged"));
}

// A text or a blob longer than any value that the game writes is not read: it reads as missing, its start and length
// are handed on once, and the next write deletes it and gives its room back to the disk. One as long as the bound is
// read.
TEST_F(PrefsTest, AValueTooLongToReadIsHandedOnAndItsRoomGivenBack) {
  constexpr std::size_t kLong = 4 << 20;
  Restart({});
  MakeDatabase(path + "/save.db",
               fmt::format("CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES "
                           "('text', printf('%.*c', {0}, 'x')), ('blob', zeroblob({0})), "
                           "('fits', printf('%.*c', {1}, 'y')), ('coins', 3)",
                           kLong, kLongestSavedText));
  Start();
  EXPECT_FALSE(Prefs::HasKey("text"));
  EXPECT_FALSE(Prefs::HasKey("blob"));
  EXPECT_EQ(Prefs::GetString("fits"), std::string(kLongestSavedText, 'y'));
  const std::vector<LongValue> dropped = Prefs::DropLongValues();
  ASSERT_EQ(dropped.size(), 2);
  for (const LongValue& value : dropped) {
    EXPECT_EQ(value.size, kLong);
    EXPECT_TRUE(value.start == std::string(kLongestSavedText + 1, value.key == "text" ? 'x' : '\0')) << value.key;
  }
  EXPECT_TRUE(Prefs::DropLongValues().empty());
  Step();
  Restart({});
  EXPECT_LT(std::filesystem::file_size(path + "/save.db"), kLong / 4);
  Start();
  EXPECT_TRUE(Prefs::DropLongValues().empty());
  EXPECT_EQ(Prefs::GetInt("coins"), 3);
  EXPECT_EQ(Prefs::GetString("fits").size(), kLongestSavedText);
}

TEST_F(PrefsTest, AFailedWriteIsReportedOnceAndSavedLater) {
  Prefs::SetInt("coins", 7);
  bool reported = false, reportedAgain = false;
  {
    const FullDisk fullDisk;
    Step();
    reported = TakeLog("Progress cannot be saved");
    Wait(3);
    reportedAgain = TakeLog("Progress cannot be saved");
  }
  EXPECT_TRUE(reported);
  EXPECT_FALSE(reportedAgain);
  Wait(2);
  Start();
  EXPECT_EQ(Prefs::GetInt("coins"), 7);
}

TEST_F(PrefsTest, AtQuitAFailedWriteIsTriedAgainAndThenWhatIsLostIsNamed) {
  Prefs::SetInt("coins", 7);
  {
    const FullDisk fullDisk(FullDisk::AfterTheFirstFailure);
    Prefs::SaveBeforeQuitting();
    EXPECT_EQ(FullDisk::roomMade, 1);
  }
  Start();
  EXPECT_EQ(Prefs::GetInt("coins"), 7);

  Step();
  Wait(90);
  for (const char* key : {"coins", "e", "d", "c", "b", "a"}) Prefs::SetInt(key, 8);
  {
    const FullDisk fullDisk;
    Wait(200);
    Prefs::SaveBeforeQuitting();
  }
  EXPECT_TRUE(TakeLog("), so what changed in the last 4 minutes is lost: a, b, c, coins and 2 more"));
  EXPECT_TRUE(TakeLog("It is kept, and saved as soon as it can be"));
  Start();
  EXPECT_EQ(Prefs::GetInt("coins"), 7);
}

}  // namespace
}  // namespace tg
