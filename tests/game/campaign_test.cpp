// What the rules demand of the sheets, whatever their balance.
#include <gtest/gtest.h>

#include <set>

#include "arena.h"
#include "battle/director/level_plan.h"
#include "core/values/number_utils.h"
#include "data/enums.h"
#include "data/game_constant.h"
#include "data/sheets/hero_config.h"
#include "data/sheets/passes_grow_config.h"
#include "data/sheets/shop_lensor_config.h"
#include "data/sheets/talent_config.h"
#include "home/board/economy.h"
#include "playtest/script.h"

namespace tg {
namespace {

using Campaign = Arena;

// Gathers the spawns of a level in the order of its waves, which count from 1. A monster that
// comes in several waves is listed once for each spawn.
std::vector<MonsterSpawnData> SpawnsOf(const LevelConfigExcelItem& level) {
  std::vector<MonsterSpawnData> spawns;
  for (int wave = 1; wave <= LevelPlan::Of(level).totalWave; ++wave) {
    std::ranges::copy(GetWaveSpawnDatas(ColumnsOfWave(level, wave)), std::back_inserter(spawns));
  }
  return spawns;
}

TEST_F(Campaign, EveryMonsterComesWithinReachOrLeaves) {
  // The shortest range among the heroes decides, since a level has to be playable with whichever
  // of them the player has.
  float shortestReach = GlobalExcelData::GetHeroConfig(1)->AttackRange;
  for (int unit = 2; unit <= GameConstant::MaxMergeLevel(); ++unit) {
    shortestReach = std::min(shortestReach, GlobalExcelData::GetHeroConfig(unit)->AttackRange);
  }
  for (int number = 1; number <= GameConstant::MaxGameLevel(); ++number) {
    for (const MonsterSpawnData& spawn : SpawnsOf(*GlobalExcelData::GetLevelConfig(number))) {
      SCOPED_TRACE(spawn.name + " on level " + std::to_string(number));
      const MonsterConfigExcelItem& monster = *GlobalExcelData::GetMonsterConfig(spawn.name);
      ASSERT_GT(monster.MoveSpeed, 0);
      // Strictly less: a monster that halts at its own attack range must still stand inside the
      // range of the weakest hero. With a shortest reach of 8, a monster may attack from 7.5 but
      // not from 8.
      ASSERT_LT(monster.AttackRange, shortestReach);
      // It walks only at the end of a drop, and never again after a push.
      if (monster.TemplateName == "Goldie") {
        ASSERT_TRUE(spawn.xyz[2] == "1" && monster.AntiRepel == 1);
      }
    }
  }
}

TEST_F(Campaign, NoHomeMonsterGetsAtTheHero) {
  // A set, because the same home monster may serve on several levels and each kind takes 20
  // seconds to try.
  std::set<std::string> names;
  for (int number = 1; number <= GameConstant::MaxGameLevel(); ++number) {
    const LevelPlan plan = LevelPlan::Of(*GlobalExcelData::GetLevelConfig(number));
    names.insert(plan.homeMonsterList.begin(), plan.homeMonsterList.end());
  }
  // The fixture switches this off for the other tests, but here the monsters have to meet the
  // field with its guard bars.
  Game().guardBarRoot->Self().SetActive(true);
  for (const std::string& name : names) {
    // Eleven of a kind start at heights from -2 to 8, so that a gap at one height would show. They
    // need the speed from their row, since Spawn leaves them standing by default. The field is not
    // emptied between kinds, and the hero's loss adds up over all of them.
    for (float y = -2; y <= 8; ++y) Spawn(name, {10, y}, GlobalExcelData::GetMonsterConfig(name)->MoveSpeed);
    player.Wait(20);
    ASSERT_EQ(Lost(TheHero()), 0) << name;
  }
}

TEST_F(Campaign, EachHeroHurtsALoneMonsterMoreThanTheOneBefore) {
  double before = 0;
  for (int unit = 1; unit <= GameConstant::MaxMergeLevel(); ++unit) {
    // UseHero would give each hero the same damage of 100 and hide the difference that is measured
    // here. Only the critical hits are switched off, so that luck does not decide the order.
    LocalData::SetMergeLevel(unit);
    Game().ChangeHomePlayer();
    TheHero().critProbability = 0;
    Monster& boss = Spawn("Horned", {-1, 1});
    boss.attackRange = 0;
    // Far more health than ten seconds of fire can take. If the boss died early, the damage would
    // be capped by its health and the heroes could no longer be told apart.
    boss.health = boss.maxHp = TheHero().damage * 10000;
    player.Wait(10);
    const double dealt = (boss.maxHp - boss.health).ToDouble();
    EXPECT_GT(dealt, before) << "unit level " << unit;
    before = dealt;
    // The next hero needs an empty field: a boss left over would draw its fire, and a bullet still
    // in flight could hit the new boss and count for the wrong hero.
    boss.Dead();
    ASSERT_TRUE(FieldClears(5) && EffectsEnd());
  }
}

TEST_F(Campaign, TheWholeTalentTreeLeavesTheHeroMortal) {
  int reduction = 0;
  for (int unit = 1; unit <= GameConstant::MaxMergeLevel(); ++unit) {
    // The rows add up over the levels, so they share one limit of 60. If the others come to 55, a
    // single row may hold no more than 5.
    reduction += GlobalExcelData::GetTalentConfigByLevel(unit)->Defence;
  }
  EXPECT_LE(reduction, 60);
}

TEST_F(Campaign, EveryCoinRowOfTheGrowPassIsWorthALargeCoinRewardWhenItCanFirstBeClaimed) {
  constexpr int kRobotWhenThePassesOpen = 9;  // The page opens at level 9, reached with about that robot.
  for (const PassesGrowConfigExcelItem& row : GlobalExcelData::GetAllPassesGrowConfig()) {
    // Rows up to 9 are measured by the prices that robot 9 sees, and later rows by those of the
    // robot with their own number: row 4 looks at 9, row 12 at 12.
    const int topOnSale = TopBuyLevel(std::max(row.Id, kRobotWhenThePassesOpen));
    // A large reward is eight times the price of the dearest robot on sale. At a price of 500 the
    // row has to pay at least 4000 coins.
    const BigInt largeCoins =
        NumberUtils::LocalBigNumParse(GlobalExcelData::GetShopLensorConfigByLevel(topOnSale)->PriceCoin) * 8;
    // The free and the paid reward each have to reach the amount alone. Rewards in other kinds are
    // passed over, as their counts are not coins.
    for (const auto& [type, count] : {std::pair(row.FreeRewardType, row.FreeRewardCount),
                                      std::pair(row.PurchaseRewardType, row.PurchaseRewardCount)}) {
      if (type != static_cast<int>(RewardType::金币)) continue;
      EXPECT_GE(NumberUtils::LocalBigNumParse(count), largeCoins) << "row " << row.Id;
    }
  }
}

// The board's own income has to keep up with the prices, since rewards paid in robots come at a pace of their own:
// where one purchase at the top of the buy button costs many minutes of income, every robot takes as long to come,
// however cheap, and each level that asks for one waits that long.
TEST_F(Campaign, TheBestRobotEarnsTheTopPurchaseWithinTwoMinutes) {
  constexpr double kMostSeconds = 120;
  const auto row = [](int level) { return *GlobalExcelData::GetShopLensorConfigByLevel(level); };
  for (int unit = 1; unit <= GameConstant::MaxMergeLevel(); ++unit) {
    // The income is that of a single robot of this level per second. One that earns 50 can pay for
    // a top purchase of up to 6000 within the limit. An income of 0 gives infinity and fails.
    const double seconds = NumberUtils::LocalBigNumParse(row(TopBuyLevel(unit)).PriceCoin).ToDouble() /
                           NumberUtils::LocalBigNumParse(row(unit).CoinProfit).ToDouble();
    EXPECT_LE(seconds, kMostSeconds) << "unit level " << unit;
  }
}

// A plain TEST, since Arena would take the waves off the field and put its own level in place of
// the first. Each seed gets a new player, so no save carries over. The script touches only what a
// guide points at, and the health left over shows how much room a beginner has.
TEST(FirstLevel, IsWonByDoingNoMoreThanTheGuidesAsk) {
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    Player player({.seed = seed});
    PlayScript(player, R"(until FirstStartGuider
                          tap HomePanel/StartButton
                          until ShootButtonGuider
                          tap GamePanel/ShootButton
                          until BombPropGuider 60
                          tap GamePanel/Prop1
                          until WinPanel 60)");
    EXPECT_GT(LocalData::PlayerHealthRatio(), 0.6f) << "seed " << seed;
  }
}

}  // namespace
}  // namespace tg
