/*
 * Tests the game's tables against each other and against the packed assets, using the game's own
 * lookups and rules. CheckTables first runs the checks that concern a whole sheet, then CheckRows
 * reads each listed table and hands every row to the CheckRow overload for its type. A RowCheck
 * carries the place to blame, so the rules state only what is wrong. A broken rule is added to the
 * report and checking goes on. It needs a current run that has the packed content open.
 */
#include "table_checks.h"

#include "battle/director/level_faults.h"
#include "battle/units/shot_sounds.h"
#include "core/resources/resource_loader.h"
#include "core/values/color_utils.h"
#include "core/values/number_utils.h"
#include "data/game_constant.h"
#include "data/global_excel_data.h"
#include "data/season_row.h"
#include "data/tables/table_file.h"
#include "engine/assets/builtin.h"
#include "home/checkin/sign_milestones.h"
#include "home/checkin/sign_page.h"
#include "home/passes/pass_rules.h"
#include "home/rewards/reward_controller.h"
#include "home/talents/talent_rules.h"
#include "home/wheel/wheel_rules.h"

namespace tg {
namespace {

// The checks of one row's cells.
class RowCheck {
 public:
  // Keeps a reference to `check`, which must outlive it.
  RowCheck(const ReferenceCheck& check, std::string where) : check(check), where(std::move(where)) {}

  void Expect(bool holds, const std::string& fault) const { check.Expect(holds, where, fault); }
  // `found` may be anything that converts to bool, such as a pointer or an optional; `name` may be
  // a text or a number.
  void Exists(const auto& found, const std::string& kind, const auto& name) const {
    check.Found(found, where, kind, fmt::format("{}", name));
  }
  void Term(const std::string& key) const { check.Term(where, key); }
  // The parsed result is dropped; only whether it throws matters. Exceptions other than
  // std::invalid_argument pass on to the caller.
  void Parses(auto parse, std::string_view cell) const {
    try {
      parse(cell);
    } catch (const std::invalid_argument& error) {
      Expect(false, error.what());
    }
  }
  void Amounts(std::initializer_list<std::string_view> cells) const {
    for (const std::string_view cell : cells) Parses(NumberUtils::LocalBigNumParse, cell);
  }
  template <class Enum>
  void Member(int value) const {
    // A number without an enumerator has an empty name, which is how it is told from a member.
    Expect(!EnumName(Enum{value}).empty(), fmt::format("{} is no {}", value, NamesOf(Enum{}).typeName));
  }
  void Reward(int type) const { Member<RewardType>(type); }
  // Coins are parsed by a different function from all other rewards, so the type decides how the
  // count is tested. With an unknown type both faults can show, as the count is still tried with
  // the second parser.
  void Reward(int type, std::string_view count) const {
    Reward(type);
    Parses(RewardType{type} == RewardType::金币 ? NumberUtils::ShowStringToBigInteger : NumberUtils::LocalBigNumParse,
           count);
  }

 private:
  const ReferenceCheck& check;
  std::string where;
};

// Both sprites are looked up under the row's map name, so a fault names, for example,
// "Forest/guardBar".
void CheckRow(const RowCheck& check, const LevelConfigExcelItem& row) {
  for (const char* sprite : {"map", "guardBar"}) {
    check.Exists(ResourceLoader::LoadMapSprite(row.MapName, sprite), "map sprite", row.MapName + "/" + sprite);
  }
  // FindLevelFaults gets the monster lookup from here and returns pairs of column and fault, each
  // of which is reported as it stands.
  const auto isMonster = [](const std::string& name) { return GlobalExcelData::GetMonsterConfig(name) != nullptr; };
  for (const auto& [column, fault] : FindLevelFaults(row, isMonster)) check.Expect(false, column + ": " + fault);
}

void CheckRow(const RowCheck& check, const MonsterConfigExcelItem& row) {
  check.Exists(ResourceLoader::LoadMonster(row.TemplateName), "monster template", row.TemplateName);
  // An empty effect name means none, as does a bullet id of 0 below; neither is looked up then.
  if (!row.attackEffectName.empty()) {
    check.Exists(ResourceLoader::LoadEffect(row.attackEffectName), "effect", row.attackEffectName);
  }
  check.Parses(ColorUtils::HexToColor, row.Color);
  if (row.BulletId != 0) check.Exists(GlobalExcelData::GetBulletConfig(row.BulletId), "bullet", row.BulletId);
}

void CheckRow(const RowCheck& check, const HeroConfigExcelItem& row) {
  check.Term(row.NameId);
  check.Amounts({row.Health, row.DamageShow, row.Damage});
  // The loaders search by id; Template and Icon only name the missing thing in the message.
  check.Exists(ResourceLoader::LoadHero(row.Id), "hero template", row.Template);
  check.Exists(ResourceLoader::LoadSpineDataAsset(row.Id), "skeleton", row.Template);
  check.Exists(ResourceLoader::LoadHeroHeaderByLevel(row.Id), "head", row.Icon);
  // A hero shoots the bullet whose row has the hero's own id, so the two sheets must be extended
  // together.
  check.Exists(GlobalExcelData::GetBulletConfig(row.Id), "bullet", row.Id);
}

void CheckRow(const RowCheck& check, const BulletConfigExcelItem& row) {
  const auto checkTemplate = [&](const std::string& name, std::string_view prefix) {
    if (name.empty()) return;
    // The folder is the name without its prefix: "Bullet12" is looked for in "12", while a name
    // without the prefix is its own folder.
    const std::string folderId = name.starts_with(prefix) ? name.substr(prefix.size()) : name;
    check.Exists(ResourceLoader::LoadBulletEffect(folderId, name), "bullet template", name);
  };
  checkTemplate(row.TemplateName, "Bullet");
  checkTemplate(row.ShootEffect, "Shoot");
  checkTemplate(row.HitEffect, "Hit");
  // The game would play the first shot for a misspelt name.
  const bool fallsBack = ShootSoundOf(row.ShootSound) == AudioName::射击音效1;
  // These two names are accepted even if they give the first shot; any other name that ends up
  // there is a fault.
  check.Expect(!fallsBack || row.ShootSound == "shoot1" || row.ShootSound == "shoot2",
               "there is no sound '" + row.ShootSound + "'");
  // An empty hit sound is allowed; the shot above has no such exemption.
  check.Expect(row.HitSound.empty() || HitSoundOf(row.HitSound), "there is no sound '" + row.HitSound + "'");
}

void CheckRow(const RowCheck& check, const ShopLensorConfigExcelItem& row) {
  check.Amounts({row.PriceCoin, row.CoinProfit});
}

// The rules look at the whole table, so `where` names just the sheet and the level goes into the
// message.
void CheckTalents(const RowCheck& check) {
  for (const auto& [level, fault] : FindTalentFaults(GlobalExcelData::GetTalentConfig())) {
    check.Expect(false, fmt::format("on level {}, {}", level, fault));
  }
}

void CheckRow(const RowCheck& check, const TaskConfigExcelItem& row) {
  // The term's key is the id written in decimal: 1203 becomes "1203".
  check.Term(std::to_string(row.LanguageId));
  check.Member<TaskType>(row.Type);
  check.Expect(row.Count > 0, "the target must be at least 1");
  const RewardType reward{row.RewardType};
  // The range test depends on the order of RewardType: the props must stay together, and an
  // enumerator put between these two would be accepted as a prop.
  check.Expect(reward == RewardType::钻石 || (reward >= RewardType::炸弹 && reward <= RewardType::击退波),
               "a task must pay diamonds or one of the props, since only those multiply with the targets claimed");
}

void CheckRow(const RowCheck& check, const TurntableConfigExcelItem& row) {
  check.Expect(FitsOnWheel({RewardType{row.RewardType}, row.RewardCount}), "the wheel cannot show this reward");
  // Zero passes. Without this test, shares such as 1.2 and -0.2 would satisfy the sum in
  // CheckWheel.
  check.Expect(row.Probability >= 0, "the share is negative");
}

void CheckWheel(const RowCheck& check) {
  const auto& rows = GlobalExcelData::GetTurntableConfig();
  // The count and the lookups below work together: if the count is right and each segment from 1
  // on has its row, there are no stray rows.
  check.Expect(rows.size() == kWheelSegments, fmt::format("the wheel has {} segments", kWheelSegments));
  float shares = 0;
  for (int segment = 1; segment <= kWheelSegments; ++segment) {
    const auto* row = rows.Find(segment);
    check.Exists(row, "row for segment", segment);
    // A missing row adds nothing, so it may be followed by a fault about the sum.
    if (row) shares += row->Probability;
  }
  // Float shares rarely add up to exactly 1, so a small error is let through: 0.9995 passes, 0.998
  // does not.
  check.Expect(std::abs(shares - 1) < 0.001f, fmt::format("the shares add up to {}, not to 1", shares));
}

void CheckRow(const RowCheck& check, const SignConfigExcelItem& row) {
  const std::vector<RewardData> rewards = SignRewards(row);
  check.Expect(!rewards.empty(), "it pays nothing");
  for (const RewardData& reward : rewards) {
    check.Reward(static_cast<int>(reward.type));
    check.Expect(reward.type != RewardType::金币, "plain coins carry no amount here: use a coin tier");
    // Ids from 1 to kSignCycleDays are the calendar's days; rows with higher ids need no picture.
    check.Expect(row.Id > kSignCycleDays || RewardController::GetRewardSprite(reward.type, reward.count),
                 "the calendar has no picture for one of its rewards");
  }
}

// No slot is skipped, so all six need a known type and a count that parses.
void CheckRow(const RowCheck& check, const RewardPackConfigExcelItem& row) {
  check.Reward(row.Reward1Type, row.Reward1Count);
  check.Reward(row.Reward2Type, row.Reward2Count);
  check.Reward(row.Reward3Type, row.Reward3Count);
  check.Reward(row.Reward4Type, row.Reward4Count);
  check.Reward(row.Reward5Type, row.Reward5Count);
  check.Reward(row.Reward6Type, row.Reward6Count);
}

void CheckPassReward(const RowCheck& check, const PassReward& reward) {
  if (const auto fault = FindRewardFault(reward)) check.Expect(false, *fault);
}

// Each row must stand at the position that its level gives. With levels 1, 3, 2, level 3 finds
// level 2 at index 2 and fails; with 1, 2, 4, level 4 is past the end. The bounds are tested
// first, as they guard the index. The column is passed in because the two row types spell it
// differently.
void CheckPassLevel(const RowCheck& check, const auto& rows, int level, auto idColumn) {
  check.Expect(level >= 1 && level <= std::ssize(rows) && rows[level - 1].*idColumn == level,
               "the levels must run from 1 in order");
}

void CheckRow(const RowCheck& check, const PassesGrowConfigExcelItem& row) {
  CheckPassLevel(check, GlobalExcelData::GetAllPassesGrowConfig(), row.Id, &PassesGrowConfigExcelItem::Id);
  // Here both the free and the bought reward must be valid; in the season pass below the free one
  // may be absent.
  for (const bool isPurchase : {false, true}) CheckPassReward(check, RewardOf(row, isPurchase));
}

void CheckRow(const RowCheck& check, const PassesSeasonConfigExcelItem& row) {
  CheckPassLevel(check, GlobalExcelData::GetAllPassesSeasonConfig(), row.id, &PassesSeasonConfigExcelItem::id);
  check.Expect(row.NeedActivation > 0, "a level must need points");
  if (HasFreeReward(row)) CheckPassReward(check, RewardOf(row, false));
  CheckPassReward(check, RewardOf(row, true));
}

template <class... Tables>
void CheckRows(const ReferenceCheck& check) {
  const auto checkTable = [&](auto&& table) {
    // Each table is read afresh into a temporary, while lookups made by the rows go through
    // GlobalExcelData.
    ReadTable(RequireBuiltin<BytesAsset>(table.kName)->bytes, table);
    for (const auto& [key, row] : table.itemDic) {
      // The row's type picks the overload, so a table added to the list needs a CheckRow of its
      // own to compile. A fault then reads like "... the row of key 7: the target must be at least
      // 1".
      CheckRow({check, fmt::format("content/sheets/{}.csv: the row of key {}", table.kName, key)}, *row);
    }
  };
  (checkTable(Tables()), ...);
}

// The calendar's template decides which milestones there are, and how many rewards each day of the week can show.
void CheckCalendar(const RowCheck& check) {
  const TemplatePtr source = ResourceLoader::LoadPanel("CheckinPanel");
  if (!source) return;
  Object& shelf = Object::Create("Shelf");
  // Switched off before the panel is put under it, so the panel is not in an active tree while its
  // parts are read.
  shelf.SetActive(false);
  const Object& panel = source->Instantiate(&shelf);
  for (const auto* milestone : panel.GetAllInChildren<CheckinSignRewardItem>(Search::All)) {
    // Milestones share the sheet with the days and are set apart by the offset: one on day 7 needs
    // row 7 + kMilestoneRowOffset.
    const int id = milestone->day + kMilestoneRowOffset;
    check.Exists(GlobalExcelData::GetSignConfigByDay(id), "milestone row", id);
  }
  const auto week = panel.GetAllInChildren<CheckinSignDailyRoot>(Search::All);
  // Stops here on a wrong number, because the loop below uses the day of the week as an index into
  // `week`.
  if (week.size() != kSignWindowDays) return check.Expect(false, "the calendar must show seven days");
  for (int day = 1; day <= kSignCycleDays; ++day) {
    check.Exists(GlobalExcelData::GetSignConfigByDay(day), "row for the day", day);
    // Days wrap around the window: with seven days, days 1 and 8 both use week[0] and day 14 uses
    // week[6].
    check.Expect(SignRewards(day).size() <= week[(day - 1) % kSignWindowDays]->RewardSlots(),
                 fmt::format("day {} has more rewards than the calendar can show", day));
  }
}

// Every level that a player can reach needs its rows.
void CheckLimits(const RowCheck& check) {
  // With a limit of 0 the loops below would not run, and missing rows would go unnoticed.
  check.Expect(GameConstant::MaxGameLevel() > 0 && GameConstant::MaxMergeLevel() > 0,
               "MaxGameLevel and MaxMergeLevel must be at least 1");
  for (int level = 1; level <= GameConstant::MaxGameLevel(); ++level) {
    check.Exists(GlobalExcelData::GetLevelConfig(level), "LevelConfig row", level);
  }
  // Raising MaxMergeLevel by one therefore calls for a new row in five sheets. The fault is placed
  // in GlobalConfig.csv, where `where` points, and its text names the sheet that lacks the row.
  for (int level = 1; level <= GameConstant::MaxMergeLevel(); ++level) {
    check.Exists(GlobalExcelData::GetShopLensorConfigByLevel(level), "ShopLensorConfig row", level);
    check.Exists(GlobalExcelData::GetHeroConfig(level), "HeroConfig row", level);
    check.Exists(GlobalExcelData::GetHeroHeadConfigByLevel(level), "HeroHeadConfig row", level);
    check.Exists(GlobalExcelData::GetTalentConfigByLevel(level), "TalentConfig row", level);
    check.Exists(GlobalExcelData::GetPassesGrowConfig().Find(level), "PassesGrowConfig row", level);
  }
}

}  // namespace

void CheckTables(const ReferenceCheck& check) {
  // Comes before the checks because CheckLimits takes its loop bounds from GameConstant.
  GameConstant::SetDefaultValue();
  CheckLimits({check, "content/sheets/GlobalConfig.csv"});
  CheckWheel({check, "content/sheets/TurntableConfig.csv"});
  CheckTalents({check, "content/sheets/TalentConfig.csv"});
  CheckCalendar({check, "content/sheets/SignConfig.csv"});
  CheckRows<LevelConfigExcelData, MonsterConfigExcelData, HeroConfigExcelData, BulletConfigExcelData,
            ShopLensorConfigExcelData, TaskConfigExcelData, TurntableConfigExcelData, SignConfigExcelData,
            RewardPackConfigExcelData, PassesGrowConfigExcelData, PassesSeasonConfigExcelData>(check);
}

}  // namespace tg
