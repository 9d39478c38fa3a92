#include "engine/prefs/prefs.h"

#include <sys/resource.h>

#include <csignal>
#include <fstream>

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
  EXPECT_TRUE(TakeLog("goes on afresh"));
  EXPECT_EQ(Prefs::GetInt("coins"), 3);
  EXPECT_EQ(Contents("save.damaged-2.db"), "/save.backup.db");
}

TEST_F(PrefsTest, AnEmptyFileIsDamageOnlyOnceThereWasProgress) {
  std::ofstream(path + "/save.db");
  SaveCoinsAndStart(3);
  EXPECT_EQ(Prefs::GetInt("coins"), 3);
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

}  // namespace
}  // namespace tg
