/*
 * Keeps coins, diamonds, speed-up time and props in Prefs, the first three also in a cache that
 * lasts for the run. Their setters do nothing when the value is unchanged; otherwise they write
 * the cache and Prefs before any event goes out, so a listener that reads back gets the new value.
 * Props have no cache, and each write of them raises the event, even with the same count.
 */
#include "core/events/event_center.h"
#include "core/values/number_utils.h"
#include "core/values/saturate.h"
#include "data/game_constant.h"
#include "data/local_data.h"
#include "data/store/keys.h"
#include "engine/prefs/prefs.h"

namespace tg {
namespace {

// Each is 0 until it has been read. So a setter compares with what the getter says, never with these: otherwise a 0
// written before the first read would pass for no change.
struct Cached {
  BigInt coinCount;
  int diamondCount = 0, speedUpTime = 0;
};

int DefaultPropCount(PropType type) {
  switch (type) {
    case PropType::炸弹:
      return GameConstant::DefaultProp1Count();
    case PropType::医疗包:
      return GameConstant::DefaultProp2Count();
    case PropType::能量电池:
      return GameConstant::DefaultProp3Count();
    case PropType::击退波:
      return GameConstant::DefaultProp4Count();
    default:
      return 0;
  }
}

}  // namespace

BigInt LocalData::CoinCount() {
  BigInt& coins = RunLocal<Cached>().coinCount;
  if (coins == 0) {
    const PrefValue* saved = Prefs::Find(keys::kCoinCount);
    // The default replaces only an amount that cannot be read.
    coins = NumberUtils::ParseSavedAmount(saved ? ToText(*saved) : "").value_or(GameConstant::DefaultCoinCount());
  }
  return coins;
}

void LocalData::SetCoinCount(const BigInt& count) {
  if (count == CoinCount()) return;
  RunLocal<Cached>().coinCount = count;
  Prefs::SetString(keys::kCoinCount, count.ToString());
  EventCenter::Broadcast(GameEvent::金币变化);
}

int LocalData::DiamondCount() {
  int& diamonds = RunLocal<Cached>().diamondCount;
  // A balance spent down to 0 is read from Prefs again at each call. It stays 0, because the
  // setter stored that 0 and the default no longer applies.
  if (diamonds == 0) diamonds = Prefs::GetInt(keys::kDiamondCount, GameConstant::DefaultDiamondCount());
  return diamonds;
}

void LocalData::SetDiamondCount(int count) {
  if (count == DiamondCount()) return;
  RunLocal<Cached>().diamondCount = count;
  Prefs::SetInt(keys::kDiamondCount, count);
  EventCenter::Broadcast(GameEvent::钻石变化);
}

void LocalData::AddDiamondCount(int count) { SetDiamondCount(SaturatingAdd(DiamondCount(), count)); }

// A stored number below 0 reads as 0, so the next addition starts from 0 and not from a debt.
int LocalData::DiamondsInFlight() { return std::max(Prefs::GetInt(keys::kDiamondsInFlight), 0); }

void LocalData::AddDiamondsInFlight(int count) {
  Prefs::SetInt(keys::kDiamondsInFlight, SaturatingAdd(DiamondsInFlight(), count));
}

void LocalData::LandDiamonds(int count) {
  // Lowered before the balance grows, so that a listener to the diamond event who adds the two
  // does not count these twice.
  AddDiamondsInFlight(-count);
  AddDiamondCount(count);
}

int LocalData::SpeedUpTime() {
  int& seconds = RunLocal<Cached>().speedUpTime;
  if (seconds == 0) seconds = Prefs::GetInt(keys::kSpeedUpTime);
  return seconds;
}

void LocalData::SetSpeedUpTime(int seconds) {
  // No event follows a change, so whoever shows the time has to read it.
  if (seconds == SpeedUpTime()) return;
  RunLocal<Cached>().speedUpTime = seconds;
  Prefs::SetInt(keys::kSpeedUpTime, seconds);
}

int LocalData::GetPropCount(PropType propType) {
  return Prefs::GetInt(keys::PropCount(propType), DefaultPropCount(propType));
}

void LocalData::SetPropCount(PropType propType, int count) {
  Prefs::SetInt(keys::PropCount(propType), count);
  EventCenter::Broadcast(GameEvent::道具数量变化, propType);
}

// Until the first write the default counts as owned: with a default of 2, adding 3 saves 5.
void LocalData::AddPropCount(PropType propType, int count) {
  SetPropCount(propType, SaturatingAdd(GetPropCount(propType), count));
}

}  // namespace tg
