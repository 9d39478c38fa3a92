/*
 * Loads the design tables on demand and answers lookups in them. Every public lookup goes through
 * Load, which prefers a table provided to the run and otherwise reads the built-in asset into the
 * run's Hub. Lookups by number are left to the table's own index, while monsters and global values
 * are found by scanning for a name. Results point into the table and are not copies.
 */
#include "data/global_excel_data.h"

#include "data/tables/table_file.h"
#include "engine/assets/builtin.h"
#include "engine/run/run_local.h"

namespace tg {
namespace {

// One slot for each table, null until its first lookup. The tables are on the heap and a filled
// slot is not replaced, so references handed out by Load hold as long as the Hub does.
struct Hub {
  std::unique_ptr<ShopLensorConfigExcelData> shopLensorConfig;
  std::unique_ptr<LevelConfigExcelData> levelConfig;
  std::unique_ptr<MonsterConfigExcelData> monsterConfig;
  std::unique_ptr<HeroConfigExcelData> heroConfig;
  std::unique_ptr<BulletConfigExcelData> bulletConfig;
  std::unique_ptr<RewardPackConfigExcelData> rewardPackConfig;
  std::unique_ptr<GlobalConfigExcelData> globalConfig;
  std::unique_ptr<TaskConfigExcelData> taskConfig;
  std::unique_ptr<TurntableConfigExcelData> turntableConfig;
  std::unique_ptr<TalentConfigExcelData> talentConfig;
  std::unique_ptr<HeroHeadConfigExcelData> heroHeadConfig;
  std::unique_ptr<SignConfigExcelData> signConfig;
  std::unique_ptr<PassesGrowConfigExcelData> passesGrowConfig;
  std::unique_ptr<PassesSeasonConfigExcelData> passesSeasonConfig;
};

// The pointer to a Hub slot picks the table, and the slot's type gives the asset name through
// kName. The provided table is looked for at each call, ahead of the slot, so it also wins over
// one that was loaded earlier.
template <class Table>
const Table& Load(std::unique_ptr<Table> Hub::*field) {
  if (const Table* provided = Provided<Table>()) return *provided;
  std::unique_ptr<Table>& loaded = RunLocal<Hub>().*field;
  if (!loaded) {
    // Filled before it is stored: if the read throws, the slot stays null and the next lookup
    // tries again, instead of finding a half-read table.
    auto table = std::make_unique<Table>();
    ReadTable(RequireBuiltin<BytesAsset>(Table::kName)->bytes, *table);
    loaded = std::move(table);
  }
  return *loaded;
}

// Scans in sheet order, so the first of two rows with the same name wins.
template <class Row>
const Row* FirstNamed(const std::vector<Row>& rows, std::string_view name) {
  const auto found = std::ranges::find(rows, name, &Row::Name);
  return found == rows.end() ? nullptr : &*found;
}

}  // namespace

const ShopLensorConfigExcelItem* GlobalExcelData::GetShopLensorConfigByLevel(int level) {
  return Load(&Hub::shopLensorConfig).GetShopLensorConfigExcelItem(level);
}

const LevelConfigExcelItem* GlobalExcelData::GetLevelConfig(int level) {
  return Load(&Hub::levelConfig).GetLevelConfigExcelItem(level);
}

const HeroConfigExcelItem* GlobalExcelData::GetHeroConfig(int level) {
  return Load(&Hub::heroConfig).GetHeroConfigExcelItem(level);
}

const HeroHeadConfigExcelItem* GlobalExcelData::GetHeroHeadConfigByLevel(int level) {
  return Load(&Hub::heroHeadConfig).GetHeroHeadConfigExcelItem(level);
}

const TalentConfigExcelItem* GlobalExcelData::GetTalentConfigByLevel(int level) {
  return Load(&Hub::talentConfig).GetTalentConfigExcelItem(level);
}

const BulletConfigExcelItem* GlobalExcelData::GetBulletConfig(int id) {
  return Load(&Hub::bulletConfig).GetBulletConfigExcelItem(id);
}

const RewardPackConfigExcelItem* GlobalExcelData::GetRewardPackConfig(int id) {
  return Load(&Hub::rewardPackConfig).GetRewardPackConfigExcelItem(id);
}

const SignConfigExcelItem* GlobalExcelData::GetSignConfigByDay(int day) {
  return Load(&Hub::signConfig).GetSignConfigExcelItem(day);
}

const MonsterConfigExcelItem* GlobalExcelData::GetMonsterConfig(std::string_view name) {
  // Only the wanted name loses its spaces, not those in the sheet: "Fire Bug" finds a row named
  // FireBug.
  std::string compact(name);
  std::erase(compact, ' ');
  return FirstNamed(Load(&Hub::monsterConfig).items, compact);
}

// Scans by name at each call, which is why GameConstant copies the values it needs at start-up. An
// unknown name reaches ColumnOf as a null row.
int GlobalExcelData::GetGlobalConfig(std::string_view name) {
  return ColumnOf(FirstNamed(Load(&Hub::globalConfig).items, name), &GlobalConfigExcelItem::Count);
}

const ExcelIndex<int, TaskConfigExcelItem>& GlobalExcelData::GetTaskConfig() { return Load(&Hub::taskConfig).itemDic; }

const ExcelIndex<int, TurntableConfigExcelItem>& GlobalExcelData::GetTurntableConfig() {
  return Load(&Hub::turntableConfig).itemDic;
}

const ExcelIndex<int, TalentConfigExcelItem>& GlobalExcelData::GetTalentConfig() {
  return Load(&Hub::talentConfig).itemDic;
}

const ExcelIndex<int, PassesGrowConfigExcelItem>& GlobalExcelData::GetPassesGrowConfig() {
  return Load(&Hub::passesGrowConfig).itemDic;
}

const ExcelIndex<int, PassesSeasonConfigExcelItem>& GlobalExcelData::GetPassesSeasonConfig() {
  return Load(&Hub::passesSeasonConfig).itemDic;
}

const std::vector<PassesGrowConfigExcelItem>& GlobalExcelData::GetAllPassesGrowConfig() {
  return Load(&Hub::passesGrowConfig).items;
}

// The rows themselves and not the index, because ProgressOfSeason spends points on them in order.
const std::vector<PassesSeasonConfigExcelItem>& GlobalExcelData::GetAllPassesSeasonConfig() {
  return Load(&Hub::passesSeasonConfig).items;
}

}  // namespace tg
