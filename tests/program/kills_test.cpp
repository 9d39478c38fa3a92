#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <random>
#include <sstream>

#include "core/values/time_utils.h"
#include "data/global_excel_data.h"
#include "data/local_data.h"
#include "engine/run/random.h"
#include "home/board/economy.h"
#include "home/board/merge_manager.h"
#include "playtest/script.h"
#include "program/window_test.h"
#include "support/content.h"

namespace tg {
namespace {

// The save that is played: each unit bought costs far more than the board earns during the whole test, so that the
// coins show every purchase.
constexpr int kMergeLevel = 20, kBoughtBefore = 100, kUnitsAtFirst = 4;
constexpr int kTasksClaimed = 3;  // From the top of the list. Some pay in flight, and some in a popup.

BigInt CoinsAtFirst() { return *BigInt::Parse("1" + std::string(30, '0')); }
int UnitLevel() { return TopBuyLevel(kMergeLevel); }
std::string Slot(int index) { return fmt::format("MergeSlotRoot/Slot{}", index); }
std::string ClaimButton(int task) { return fmt::format("TaskItem#{}/ReceiveButton", task); }

// Diamonds and props, which is what the tasks pay.
std::pair<int, int> Goods() {
  int props = 0;
  for (int type = 1; type <= 4; ++type) props += LocalData::GetPropCount(PropType{type});
  return {LocalData::DiamondCount(), props};
}

class Kills : public WindowTest {
 protected:
  Kills() {
    // It is around noon for the game, so that the day's sign-in does not come up in the middle of the test.
    const std::time_t now = std::time(nullptr);
    game.environment["TZ"] = fmt::format("NOON{:+}", now / 3600 % 24 - 12);
    const auto clock = static_cast<double>(now);
    WriteSave(Player(WithContent({.dataDir = game.folder.path, .startUnixTime = clock})));

    const TempFolder copy;
    game.CopySaveTo(copy.path);
    Player rehearsal(WithContent({.dataDir = copy.path, .startUnixTime = clock}));
    PlayScript(rehearsal, "until-gone LoadingPanel\nwait 1");
    goodsAtFirst = Goods();
    Learn("MergeRoot/BuyButton");
    Learn("CheckinButton");
    for (int slot = 0; slot < 12; ++slot) Learn(Slot(slot));
    PlayScript(rehearsal, "tap CheckinButton\nwait 1");
    for (int task = 1; task <= kTasksClaimed; ++task) Learn(ClaimButton(task));
  }

  static void WriteSave(Player&& player) {
    player.Start();
    LocalData::SetGameLevel(6);
    LocalData::SetLastSignDate(TimeUtils::GetDateToday());
    LocalData::SetLastOnLineTime(TimeUtils::GetUTCTime());
    LocalData::SetMergeLevel(kMergeLevel);
    LocalData::SetLevelBuyCount(UnitLevel(), kBoughtBefore);
    LocalData::SetCoinCount(CoinsAtFirst());
    std::vector<int> board(12);
    std::fill_n(board.begin(), kUnitsAtFirst, UnitLevel());
    LocalData::SetSlotItemLevels(board);
    for (const auto& [id, task] : GlobalExcelData::GetTaskConfig()) {
      LocalData::SetTaskProgressCountByType(TaskType{task->Type}, task->Count);
    }
    Prefs::Save();
  }

  // A merge or a purchase, as the saved board allows.
  Callback NextMove() {
    std::vector<int> board;
    std::istringstream levels(game.Saved("SlotItemLevels"));
    for (std::string level; std::getline(levels, level, ',');) board.push_back(std::stoi(level));
    const bool wantsMerge = random.Below(2) == 0 || std::ranges::count(board, 0) == 0;
    for (int from = 0; wantsMerge && from < std::ssize(board); ++from) {
      for (int to = 0; to < from; ++to) {
        if (board[from] != board[to] || board[to] == 0 || board[to] == kMergeLevel) continue;
        return [=, this] { Drag(Slot(from), Slot(to)); };
      }
    }
    return [this] { Click("MergeRoot/BuyButton"); };
  }

  void InsistOnChange(const std::string& key, const Callback& act) {
    const std::string before = game.Saved(key);
    Insist("a change of " + key, act, [&] { return game.Saved(key) != before; });
  }

  void Claim(int task) {
    const int before = game.Reports(kTaskPageReport);
    Insist(
        "the tasks", [&] { Click("CheckinButton"); }, [&] { return game.Reports(kTaskPageReport) > before; });
    Sleep(0.5);  // Only to spare a click while the popup unfolds.
    InsistOnChange(fmt::format("TaskType{}Count", task), [&] { Click(ClaimButton(task)); });
  }

  void KillWithin(float seconds) {
    Sleep(random.Range(0, seconds));
    ASSERT_TRUE(game.process->Running()) << game.process->Output();
    game.process->Kill();
    EXPECT_EQ(game.process->Output(), "");
    CheckBooks();
  }

  // Starts from a copy of what the kill left. The units, the coins, the tasks and their pay must all tell one story.
  void CheckBooks() {
    const TempFolder copy;
    game.CopySaveTo(copy.path);
    Player player(WithContent({.dataDir = copy.path}));
    PlayScript(player, "until-gone LoadingPanel");
    const MergeManager& board = MergeManager::Instance();

    const int bought = LocalData::GetLevelBuyCount(UnitLevel()) - kBoughtBefore;
    int units = 0, unitsMergedIn = 0;
    for (const int level : board.SlotLevels()) {
      units += level > 0;
      unitsMergedIn += level > 0 ? 1 << (level - UnitLevel()) : 0;
    }
    EXPECT_EQ(unitsMergedIn, kUnitsAtFirst + bought);

    const auto price = [&](int count) {
      const float growth = GlobalExcelData::GetShopLensorConfigByLevel(UnitLevel())->CoinIncreace;
      return CoinPrice(board.GetSalePrice(UnitLevel()), growth, kBoughtBefore + count);
    };
    BigInt earned = LocalData::CoinCount() - CoinsAtFirst();
    for (int count = 0; count < bought; ++count) earned += price(count);
    EXPECT_TRUE(earned >= 0 && earned < price(0)) << earned.ToString();

    std::pair<int, int> owed = goodsAtFirst;
    for (const auto& [id, task] : GlobalExcelData::GetTaskConfig()) {
      const TaskType type{task->Type};
      if (id > kTasksClaimed) continue;
      const int done = type == TaskType::购买x个角色   ? bought
                       : type == TaskType::合成x次角色 ? unitsMergedIn - units
                                                       : 0;
      const int spent = task->Count + done - LocalData::GetTaskProgressCountByType(type);
      EXPECT_EQ(spent % task->Count, 0) << "task " << id;
      const bool paysDiamonds = RewardType{task->RewardType} == RewardType::钻石;
      (paysDiamonds ? owed.first : owed.second) += spent / task->Count * task->RewardCount;
    }
    EXPECT_EQ(Goods(), owed);
  }

  static constexpr char kTaskPageReport[] = R"("activity_start", "params": {"activity_name":"任务")";
  const std::seed_seq::result_type seed = std::random_device()();
  RandomStream random{seed};
  std::pair<int, int> goodsAtFirst;
};

// Eight kills. --gtest_repeat makes more of them.
TEST_F(Kills, LeaveNoPurchaseMergeOrClaimHalfApplied) {
  SCOPED_TRACE(fmt::format("seed {}", seed));
  for (int round = 0; round < 2 * kTasksClaimed; ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    game.LaunchToHomePage();
    for (int moves = 1 + random.Below(3); moves > 0; --moves) InsistOnChange("SlotItemLevels", NextMove());
    if (round % 2 == 0) {
      NextMove()();
      KillWithin(0.03f);
    } else {
      Claim(1 + round / 2);
      KillWithin(1.2f);
    }
    if (round % 4 == 1) {
      game.Launch();
      KillWithin(round == 1 ? 0.2f : 2.5f);  // While it opens the save, or pays what it still owed.
    }
  }
  game.LaunchToHomePage();
}

}  // namespace
}  // namespace tg
