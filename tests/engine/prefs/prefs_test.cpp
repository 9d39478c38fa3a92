#include "engine/prefs/prefs.h"

#include <dlfcn.h>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>

#include "common/temp_folder.h"
#include "engine/prefs/save_folder.h"
#include "support/run_test.h"
#include "support/thrown.h"

namespace tg {
namespace {

// While it lives, every write to a file fails.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit none{0, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);
  }

 private:
  rlimit limit{};
  void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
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

struct PrefsTest : TempFolder, RunTest {
  PrefsTest() { Start(); }
  void Start() { Restart({.dataDir = path}); }
  void SaveCoinsAndStart(int coins) {
    Prefs::SetInt("coins", coins);
    Step();
    Start();
  }
  std::string Contents(const std::string& name) const {
    std::ifstream file(path + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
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
  EXPECT_TRUE(Thrown([&] { SaveFolder(path + "/save.db/below", values); }).starts_with("Cannot use the data folder"));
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

TEST_F(PrefsTest, AFailedCopyLeavesNothingBehind) {
  std::filesystem::create_directories(path + "/save.backup.db/in the way");
  SaveCoinsAndStart(1);
  EXPECT_EQ(Prefs::GetInt("coins"), 1);
  EXPECT_TRUE(TakeLog("No copy of the saved progress could be taken"));
  EXPECT_FALSE(std::filesystem::exists(path + "/save.backup.tmp"));
}

TEST_F(PrefsTest, ADamagedSaveIsKeptAsideAndTheLastGoodStartIsUsed) {
  SaveCoinsAndStart(1);
  SaveCoinsAndStart(2);  // This run began with 1, and the next has not opened anything yet.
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
    std::optional<FullDisk> fullDisk(std::in_place);
    std::thread makesRoom([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      fullDisk.reset();
    });
    Prefs::SaveBeforeQuitting();
    makesRoom.join();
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
