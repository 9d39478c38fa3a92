#pragma once

#include "battle/effects/fly_item_type.h"
#include "core/values/big_int.h"
#include "data/enums.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/tweens/tween.h"

// Loot that springs out and flies to where it is counted. It is credited when it arrives, and nothing stops it on the
// way, not even the end of the level.
namespace tg {

// Null for anything but coins and diamonds.
SpritePtr CurrencyIcon(RewardType rewardType);

// A coin or a diamond on its way to its bar.
class FlyItem : public Component {
 public:
  void Init(RewardType reward, FlyItemType flyType, const BigInt& count);

 private:
  virtual void SetIcon(SpritePtr sprite) = 0;
  // The sequence with which it springs out.
  virtual Tween Hop() = 0;
  virtual Tween Burst() = 0;
  // The place in the item's own space of a point of the interface.
  virtual Vec2 Locate(Vec3 interfacePosition) const = 0;

  void Fly();
  void Arrive();

  RewardType rewardType = RewardType::金币;
  BigInt rewardCount;
  bool isGaming = false;  // It was won in a level, and counts towards that level's coins.
};

// On the battlefield.
class GameFlyItem final : public FlyItem {
  void SetIcon(SpritePtr sprite) override;
  Tween Hop() override;
  Tween Burst() override;
  Vec2 Locate(Vec3 interfacePosition) const override;
};

// In the interface.
class UIFlyItem final : public FlyItem {
  void SetIcon(SpritePtr sprite) override;
  Tween Hop() override;
  Tween Burst() override;
  Vec2 Locate(Vec3 interfacePosition) const override;
};

// A chest on its way from a monster to the timed chest.
class GameFlyPackage final : public Component {
 public:
  void Init();

 private:
  void Fly();
  void Arrive();
};

}  // namespace tg
