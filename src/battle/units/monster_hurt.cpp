// How a monster is hurt, dies and pays.
#include "battle/director/game_manager.h"
#include "battle/effects/effect_factory.h"
#include "battle/units/monster.h"
#include "core/pools/pool_manager.h"
#include "core/sound/audio_manager.h"
#include "core/values/number_utils.h"
#include "data/global_excel_data.h"
#include "data/local_data.h"
#include "engine/physics/box_collider.h"
#include "engine/run/random.h"
#include "engine/tweens/tweens.h"

namespace tg {

void Monster::BeAttack(const BigInt& value, float repel, bool isCrit) {
  if (state == RoleState::dead) return;
  BeAttack(value);
  EffectFactory::SpawnDamageNumber(value, isCrit, Self().LocalPosition());
  // The bar is drawn here for survivors only, since Collapse draws the empty one at death.
  if (IsAlive()) ShowHealth(true, true);
  // A push is relative to where the monster stands: at x 3, a repel of 0.5 takes it to 3.5 within
  // 0.1 seconds.
  repel == 0 || antiRepel == 1 ? FlashRed() : KnockBack(Self().LocalPosition().x + repel, 0.1f);
}

void Monster::RepelToBornPosX(const BigInt& value) {
  BeAttack(value);
  EffectFactory::SpawnDamageNumber(value, false, Self().LocalPosition());
  antiRepel == 1 ? FlashRed() : KnockBack(bornPos.x, 0.2f);
}

void Monster::KnockBack(float toX, float seconds) {
  // Staggering ends in walking, which neither the dead nor those still in the air may do.
  if (state == RoleState::dead || Droping) {
    FlashRed();
  } else {
    state = RoleState::hurt;
    // The stagger ends when its clip completes. Without such a clip nothing would end it, so the
    // monster idles at once.
    if (!SetAnimation(1, "beattack", false, 1)) Idle();
  }
  // The slide follows in both cases, for the dead and the falling too. The earlier one is killed
  // first, or two tweens would pull x to different places.
  knockBack.Kill();
  knockBack = tween::MoveX(Self(), toX, seconds);
}

void Monster::FlashRed() {
  // A red monster already wears red at 0.3, so its flash needs 0.5 to be seen.
  Tint(kRed, color == kRed ? 0.5f : 0.3f);
  // Without this, the timer of an earlier flash would restore the color too soon.
  flash.Kill();
  flash = tween::Sequence(*this).Wait(0.2f).Then([this] { Tint(color, fillPhase); });
}

void Monster::Dead() {
  // A second call must not count the kill or pay again.
  if (state == RoleState::dead) return;
  Die(3);
  // An ordinary monster pays its whole worth in one coin and is done; what follows is for bosses.
  if (!isBoss) return DropCoins(FlyItemType::单个, 1);
  BurstCoins(1);
  AudioManager::Play(AudioName::爆大量金币);
  EffectFactory::SpawnEffect("Sorvella/effect_guai_7_die", Self().Position(), Self().Rotation());
}

void Monster::Die(float clipSpeed) {
  // The state comes first because the completion hook in Role takes the end of "die" as a death
  // only when the unit is dead.
  state = RoleState::dead;
  Collapse();
  SetEmptyAnimation(1, 0.1f);
  SetAnimation(0, "die", false, clipSpeed);
  CountKill();
}

void Monster::Collapse() {
  health = 0;
  ShowHealth(true, true);
  boxCollider->SetEnabled(false);
  // A probability of 0 never gets past this line.
  if (Random().Value() >= boxProbability) return;
  for (int chests = Random().Below(boxMaxCount); chests > 0; --chests) {
    EffectFactory::SpawnGamePackage(Self().Position());
  }
}

void Monster::CountKill() const { LocalData::AddTaskProgressCountByType(TaskType::击杀x个敌人); }

void Monster::DropCoins(FlyItemType type, float ratio) const {
  const LevelConfigExcelItem* level = GlobalExcelData::GetLevelConfig(GameManager::Instance().level);
  const BigInt worth = NumberUtils::LocalBigNumParse(level->CoinBase) * coinRatio;
  // With a CoinBase of 20 and a coinRatio of 3 the monster is worth 60, and a ratio of 0.25 makes
  // this coin carry about 15.
  EffectFactory::SpawnGameFlyItem(RewardType::金币, type, NumberUtils::BigIntegerMultiplyFloat(worth, ratio),
                                  Self().Position());
}

void Monster::BurstCoins(float ratio) const {
  // A ratio of 0 makes all ten coins mere show, which RewardMonster uses for its death.
  for (int i = 0; i < 10; ++i) DropCoins(FlyItemType::多个, i == 0 ? ratio : 0);
}

void Monster::Recycle() { PoolManager::Instance().Despawn(Self()); }

}  // namespace tg
