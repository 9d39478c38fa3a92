#include "data/store/mend.h"

#include <algorithm>
#include <unordered_set>

#include "core/values/number_utils.h"
#include "core/values/saturate.h"
#include "data/game_constant.h"
#include "data/global_excel_data.h"
#include "data/reward_data.h"
#include "data/saved_json.h"
#include "data/store/comma_list.h"
#include "data/store/keys.h"
#include "data/talent_level_data.h"
#include "engine/base/parsing.h"
#include "engine/prefs/prefs.h"
#include "engine/run/log.h"

namespace tg {
namespace {

// `nearest` makes the sound value from the saved one's text. A value that was only of the wrong kind, such as 5 for
// "5", is put right without a word.
template <class Nearest>
void Mend(std::string_view key, Nearest nearest) {
  const PrefValue* saved = Prefs::Find(key);
  if (!saved) return;
  const std::string text = ToText(*saved);
  PrefValue sound = nearest(text);
  if (ToText(sound) != text) {
    Log::Warning("The saved {} '{}' is not sound; it is now '{}'", key, text, ToText(sound));
    KeepDamaged(key, text);
  }
  Prefs::Set(key, std::move(sound));
}

void MendInt(std::string_view key, int fallback, int min = 0, int max = INT_MAX) {
  Mend(key, [&](const std::string& text) -> std::int64_t {
    return std::clamp(SaturateReal(ParseNumber<double>(text).value_or(fallback)), min, max);
  });
}

BigInt NearestCoins(std::string_view text) {
  text = Trim(text);
  if (const auto amount = NumberUtils::ParseSavedAmount(text)) return *amount;
  const auto real = ParseNumber<double>(text);
  return real ? *BigInt::Parse(fmt::format("{:.0f}", *real)) : GameConstant::DefaultCoinCount();
}

std::string NearestBoard(const std::string& text, int maxLevel) {
  if (text.find_first_of("0123456789") == text.npos) return GameConstant::DefaultStageData();
  std::vector<int> levels = FromCommaList(text);
  levels.resize(GameConstant::SlotCount);
  for (int& level : levels) level = std::clamp(level, 0, maxLevel);
  return ToCommaList(levels);
}

std::string NearestTalents(const std::string& text, int maxLevel) {
  const auto [levels, sound] = TalentsFromJson(text, maxLevel);
  return sound ? text : ToJson(levels);
}

// Play adds a level once, and only one that it can reach. Pieces that are no such level are left out; they could never
// be found anyway, since a piece is found by its exact text.
std::string NearestLevelList(const std::string& text, int maxLevel) {
  std::vector<int> levels;
  std::unordered_set<int> seen;
  for (const std::string_view piece : Split(text, ',')) {
    const auto level = ParseNumber<int>(piece);
    if (level && *level >= 1 && *level <= maxLevel && std::to_string(*level) == piece && seen.insert(*level).second) {
      levels.push_back(*level);
    }
  }
  return ToCommaList(levels);
}

std::string NearestStamp(const std::string& text) {
  constexpr std::int64_t kYear10000 = 253402272000;
  const std::int64_t stamp = ParseNumber<std::int64_t>(text).value_or(0);
  return std::to_string(std::clamp(stamp, -kYear10000, kYear10000));
}

// A limit that the global table does not give must not cost the player anything.
int LimitOrNone(int limit) { return limit >= 1 ? limit : INT_MAX; }

int LastSeasonLevel() {
  int last = 0;
  for (const auto& row : GlobalExcelData::GetAllPassesSeasonConfig()) last = std::max(last, row.id);
  return last;
}

}  // namespace

std::string DamagedCopy(std::string_view start, std::size_t size) {
  constexpr std::size_t kRoomForLength = 64;  // For "... (N bytes in all)".
  return size <= kLongestSavedText ? std::string(start.substr(0, size))
                                   : Shortened(start, size, kLongestSavedText - kRoomForLength);
}

void KeepDamaged(std::string_view key, std::string_view text) {
  Prefs::SetString(keys::Damaged(key), DamagedCopy(text));
}

void MendSavedValues() {
  // Longer than any value the game writes, whatever its key, and so left unread: to the rest of the game it is missing.
  for (const LongValue& value : Prefs::DropLongValues()) {
    Log::Warning("The saved {} is not sound: at {} bytes it is longer than any value of the game, and it is dropped",
                 value.key, value.size);
    Prefs::SetString(keys::Damaged(value.key), DamagedCopy(value.start, value.size));
  }
  const int maxMergeLevel = LimitOrNone(GameConstant::MaxMergeLevel());
  // Beyond what the display can show, the amount would only cost time in every frame that shows it.
  Mend(keys::kCoinCount, [](const std::string& text) {
    return std::clamp<BigInt>(NearestCoins(text), 0, NumberUtils::LargestShownAmount()).ToString();
  });
  Mend(keys::kSlotItemLevels, [&](const std::string& text) { return NearestBoard(text, maxMergeLevel); });
  Mend(keys::kTalentLevelDatas, [&](const std::string& text) { return NearestTalents(text, maxMergeLevel); });
  // The journal's records are judged when it is paid. One nested too deep goes now, before anything can read it.
  Mend(keys::kLostRewardDatas, [](const std::string& text) { return NestsTooDeep(text) ? std::string() : text; });
  Mend(keys::kLastOnLineTime, NearestStamp);
  Mend(keys::kSeasonPassesEndTime, NearestStamp);
  // A list of one level is easily written as a number, and put right without a word. The season's table is read only
  // for a list that is saved.
  const auto mendList = [](std::string_view key, const auto& maxLevel) {
    if (Prefs::HasKey(key)) Mend(key, [&](const std::string& text) { return NearestLevelList(text, maxLevel()); });
  };
  for (const auto key : {keys::kCompletedLevel, keys::kOpenedLevel}) {
    mendList(key, [] { return LimitOrNone(GameConstant::MaxGameLevel()); });
  }
  for (const bool isPurchase : {false, true}) {
    mendList(keys::GrowReward(isPurchase), [&] { return maxMergeLevel; });
    mendList(keys::SeasonReward(isPurchase), [] { return LimitOrNone(LastSeasonLevel()); });
  }

  MendInt(keys::kGameLevel, 1, 1, LimitOrNone(GameConstant::MaxGameLevel()));
  MendInt(keys::kMergeLevel, 1, 1, maxMergeLevel);
  MendInt(keys::kHasGotPassesGrowRewardLevel, 0, 0, maxMergeLevel);
  MendInt(keys::kDiamondCount, GameConstant::DefaultDiamondCount());
  for (const auto key : {keys::kSpeedUpTime, keys::kLastSignDays, keys::kSeasonPassesActivation}) MendInt(key, 0);
  for (const auto& [name, type] : NamesOf(PropType{}).members) MendInt(keys::PropCount(PropType{type}), 0);
  for (const auto& [name, type] : NamesOf(TaskType{}).members) MendInt(keys::TaskCount(TaskType{type}), 0);
  for (int level = 1; level <= GameConstant::MaxMergeLevel(); ++level) MendInt(keys::BuyCount(level), 0);
  // Now, and not with the first frame: a start that is killed on the way, or stopped by what it finds, must not meet
  // the same values at the next.
  Prefs::Save();
}

}  // namespace tg
