/*
 * Runs loot through three stages, each started by the end of the one before: spring out, fly,
 * arrive. FlyItem's Init picks Hop or Burst and chains Fly, which finds the bar and chains Arrive,
 * which credits and despawns. The two subclasses supply the icon, the motions and the conversion
 * of places for their own space. GameFlyPackage follows the same path but broadcasts an event in
 * place of the credit.
 */
#include "battle/effects/fly_items.h"

#include "battle/director/game_manager.h"
#include "battle/home_link.h"
#include "core/events/event_center.h"
#include "core/events/game_event.h"
#include "core/panels/ui_manager.h"
#include "core/pools/pool_manager.h"
#include "core/resources/resource_loader.h"
#include "core/sound/audio_manager.h"
#include "core/values/position_convert.h"
#include "data/local_data.h"
#include "engine/render/sprite_renderer.h"
#include "engine/run/random.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"

namespace tg {
namespace {

constexpr float kBeat = 0.25f;  // Each stage of springing out.

Tween Swell(Object& item) { return tween::Sequence(item).Append(tween::ScaleTo(item, 1.2f, kBeat)); }

// Up, over by `sideways` and down to `landing`, both counted from where it is; then it rests for a beat.
Tween HopOut(Object& item, float sideways, float landing) {
  const Vec2 from = item.LocalPosition();
  // Runs beside the sequence: 0.45 is the 0.25 up plus the 0.2 down, so the sideways motion ends
  // on landing. With the rest, the whole hop lasts 0.75.
  tween::MoveX(item, from.x + sideways, 0.45f);
  return Swell(item)
      .Join(tween::MoveY(item, from.y + 3, kBeat))
      .Append(tween::ScaleTo(item, 1, kBeat))
      .Join(tween::MoveY(item, from.y + landing, 0.2f).With(Ease::InQuad))
      .Wait(kBeat);
}

// To anywhere in the area, which is counted from where it is.
Tween BurstOut(Object& item, Rect area) {
  const float x = CosmeticRandom().Range(area.min.x, area.max.x), y = CosmeticRandom().Range(area.min.y, area.max.y);
  return Swell(item)
      .Join(tween::MoveTo(item, Vec2(item.LocalPosition()) + Vec2(x, y), 0.2f))
      .Append(tween::ScaleTo(item, 1, kBeat));
}

Tween FlyTo(Object& item, Vec2 target) { return tween::MoveTo(item, Vec3(target, 0), 0.3f).With(Ease::InQuad); }

}  // namespace

SpritePtr CurrencyIcon(RewardType rewardType) {
  if (rewardType != RewardType::金币 && rewardType != RewardType::钻石) return nullptr;
  return ResourceLoader::LoadRewardSprite(rewardType == RewardType::金币 ? "icon_coin" : "icon_diamond");
}

void FlyItem::Init(RewardType reward, FlyItemType flyType, const BigInt& count) {
  rewardType = reward;
  rewardCount = count;
  // Noted as in flight at once and settled by LandDiamonds in Arrive. Coins are not counted until
  // then.
  if (rewardType == RewardType::钻石) LocalData::AddDiamondsInFlight(count.ToInt());
  // Kept from the start, since the level may end before the item arrives.
  isGaming = GameManager::Instance().IsGaming();
  Self().SetLocalScale(0);
  if (SpritePtr sprite = CurrencyIcon(rewardType)) SetIcon(std::move(sprite));
  if (flyType == FlyItemType::多个) AudioManager::Play(AudioName::爆大量金币);
  const Tween bornAni = flyType == FlyItemType::多个 ? Burst() : Hop();
  bornAni.Then([this] { Fly(); });
}

void FlyItem::Fly() {
  const UIManager& ui = UIManager::Instance();
  // Looked up when the flight begins, so the bar's place at that moment counts, not the one at the
  // spawn.
  Vec2 target{};
  if (rewardType == RewardType::金币) target = Locate(ui.CoinRoot().Child("Bg/FlyPoint").Position());
  if (rewardType == RewardType::钻石) target = Locate(ui.DiamondRoot().Child("Bg/FlyPoint").Position());
  FlyTo(Self(), target).Then([this] { Arrive(); });
}

void FlyItem::Arrive() {
  // An amount of 0 still flies and sounds but credits nothing.
  if (rewardCount != 0) {
    if (rewardType == RewardType::钻石) LocalData::LandDiamonds(rewardCount.ToInt());
    if (rewardType == RewardType::金币) LocalData::AddCoinCount(rewardCount);
    if (rewardType == RewardType::金币 && isGaming) GameManager::Instance().AddGamingCoin(rewardCount);
    home_link::ShowLanding(rewardType, rewardCount);
  }
  AudioManager::Play(AudioName::增加金币);
  PoolManager::Instance().Despawn(Self());
}

void GameFlyItem::SetIcon(SpritePtr sprite) { Self().GetInChildren<SpriteRenderer>()->sprite = std::move(sprite); }
Tween GameFlyItem::Hop() { return HopOut(Self(), 2, 0); }
// From (10, 4) it lands with x from 7 to 13 and y from 3 to 9.
Tween GameFlyItem::Burst() { return BurstOut(Self(), {{-3, -1}, {3, 5}}); }
Vec2 GameFlyItem::Locate(Vec3 interfacePosition) const { return PositionConvert::ConvertUITo2D(interfacePosition); }

void UIFlyItem::SetIcon(SpritePtr sprite) { Self().GetInChildren<Image>()->sprite = std::move(sprite); }
// Stays in place and just swells and settles, for the same 0.75 as a hop on the field.
Tween UIFlyItem::Hop() { return Swell(Self()).Append(tween::ScaleTo(Self(), 1, kBeat)).Wait(kBeat); }
Tween UIFlyItem::Burst() { return BurstOut(Self(), {{-200, -200}, {200, 200}}); }
Vec2 UIFlyItem::Locate(Vec3 interfacePosition) const {
  return PositionConvert::ConvertUIToScreenPos(interfacePosition);
}

void GameFlyPackage::Init() {
  RandomStream& random = CosmeticRandom();
  const float distance = random.Range(2, 4), side = random.Value() > 0.5f ? 1 : -1;
  Self().SetLocalScale(0);
  // With a distance of 3, a side of -1 and a landing of 1.5, it goes from (0, 0) up to y 3 and
  // down to (-3, 1.5).
  HopOut(Self(), distance * side, random.Range(-2, 2)).Then([this] { Fly(); });
}

void GameFlyPackage::Fly() {
  const UIManager& ui = UIManager::Instance();
  const Object* chest = ui.Self().FindBelow("TimePackage/ItemRoot");
  // When no chest is found it heads for the coin bar, and Arrive broadcasts the same event.
  const Object& target = chest ? *chest : ui.CoinRoot().Child("Bg/FlyPoint");
  FlyTo(Self(), PositionConvert::ConvertUITo2D(target.Position())).Then([this] { Arrive(); });
}

void GameFlyPackage::Arrive() {
  EventCenter::Broadcast(GameEvent::增加倒计时宝箱);
  PoolManager::Instance().Despawn(Self());
}

}  // namespace tg
