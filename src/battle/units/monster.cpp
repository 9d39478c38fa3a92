// How a monster arrives, walks and attacks. How it is hurt and dies is in monster_hurt.cpp.
#include "battle/units/monster.h"

#include <algorithm>

#include "battle/director/game_manager.h"
#include "battle/effects/effect_factory.h"
#include "battle/units/combat_rules.h"
#include "battle/units/hero.h"
#include "battle/units/tags.h"
#include "core/values/color_utils.h"
#include "core/values/number_utils.h"
#include "data/game_constant.h"
#include "data/global_excel_data.h"
#include "engine/physics/box_collider.h"
#include "engine/run/time.h"
#include "engine/skeletons/animation_state.h"
#include "engine/tweens/tweens.h"
#include "engine/widgets/bars.h"

namespace tg {

void Monster::OnCreate() {
  Role::OnCreate();
  boxCollider->collided.Connect(*this, [this](BoxCollider& other) { OnCollision(other.Self()); });
}

// Besides placing the monster, this keeps the point that RepelToBornPosX throws it back to. It has
// to precede Init, which reads the height to decide whether the monster drops in.
void Monster::SetBornPos(Vec3 position) {
  bornPos = position;
  Self().SetLocalPosition(position);
}

void Monster::Init(const MonsterConfigExcelItem& config) {
  // Collapse switched the collider off when the monster last died, and a pooled monster would
  // otherwise come back untouchable.
  boxCollider->SetEnabled(true);
  attackTarget = GameManager::Instance().player.Get();
  Self().name = fmt::format("{}({})", config.TemplateName, config.Id);
  // The config has to be read before the lines below, which use maxHp, isBoss, scale and color.
  ParseConfig(config);

  health = maxHp;
  healthBar->alwaysVisible = isBoss;
  healthBar->Initialize();
  ShowHealth(false, true);

  Self().SetLocalScale(scale);
  // White stands for no tint and gets phase 0; other colors are laid on at 0.3. FlashRed returns
  // to this phase afterwards.
  fillPhase = color == kWhite ? 0 : 0.3f;
  Tint(color, fillPhase);
  animationState->ClearTracks();  // Its last life left it melted away.

  // While this flag is set, the hero does not pick the monster as a target and KnockBack does not
  // make it stagger.
  Droping = NeedDrop();
  Droping ? Drop() : Idle();
}

void Monster::ParseConfig(const MonsterConfigExcelItem& config) {
  const BigInt hpBase = NumberUtils::LocalBigNumParse(GameManager::Instance().levelConfig->HpBase);
  // Born without health, it could neither be hit nor die, and its wave would never end.
  maxHp = std::max(NumberUtils::BigIntegerMultiplyFloat(hpBase, config.HpRatio), BigInt(1));
  // Damage is scaled from the level's base health, not from this monster's own: with a base of
  // 1000 and a config value of 2, the factor is 0.1 and a blow does about 100.
  damage = NumberUtils::BigIntegerMultiplyFloat(hpBase, config.Damage * 0.05f);
  isBoss = config.IsBoss == 1;
  moveSpeed = config.MoveSpeed;
  boxMaxCount = config.BoxAmountMax;
  scale = config.Scale;
  attackRange = config.AttackRange;
  attackInterval = config.AttackInterval;
  antiRepel = config.AntiRepel;
  antiPenerate = config.AntiPenerate;
  coinRatio = config.CoinRatio;
  boxProbability = config.BoxProbability;
  bulletId = config.BulletId;
  color = ColorUtils::HexToColor(config.Color);
  attackEffectName = config.attackEffectName;
}

bool Monster::NeedDrop() const {
  return Self().LocalPosition().y >= GameConstant::MonsterDropHeight + GameConstant::MonsterBornMinY;
}

// The fall moves only y and a knock-back only x, so neither has to stop the other.
void Monster::Drop() {
  state = RoleState::drop;
  // NeedDrop has made sure that the start is high enough, so the landing point is not below
  // MonsterBornMinY.
  const float ground = Self().LocalPosition().y - GameConstant::MonsterDropHeight;
  tween::MoveY(Self(), ground, 0.5f).With(Ease::InQuart).Then([this] {
    Droping = false;
    // A monster killed in the air still finishes its fall, but Move would clear its death clip and
    // set it walking.
    if (state != RoleState::dead) Move();
  });
}

// With a live target this is only a short stop, since OnFrame turns it into walking at the next
// update. The empty animation fades out whatever attack or stagger is left on track 1.
void Monster::Idle() {
  state = RoleState::idle;
  SetEmptyAnimation(1, 0.1f);
}

void Monster::Move() {
  animationState->ClearTracks();
  state = RoleState::move;
  SetAnimation(0, "walk", true, 1);
}

void Monster::Attack() {
  state = RoleState::attack;
  // The timer starts full, so the first swing comes with the next update instead of a whole
  // interval later. With an interval of 2, a step of 0.02 makes 2.02, which is over the limit;
  // after that it counts up from 0.
  attackTime = attackInterval;
}

void Monster::OnFrame() {
  // Falling, staggering and dead monsters match none of these branches. A tween or a finished clip
  // takes them further, and only their depth is kept up here.
  if (state == RoleState::attack) {
    UpdateAttack();
  } else if (state == RoleState::move) {
    UpdateMove();
  } else if (state == RoleState::idle && HasLiveTarget()) {
    Move();
  }
  UpdateDepth();
}

void Monster::UpdateDepth() { Self().SetLocalZ(Self().LocalPosition().y * 0.01f); }

bool Monster::Approach() {
  if (!HasLiveTarget()) {
    Idle();
    return false;
  }
  const Vec2 at = Self().Position(), way = Vec2(attackTarget->Self().Position()) - at;
  // The step is capped at the remaining distance, so the monster cannot overshoot and jitter
  // around its target. At speed 2 and a frame of 0.1 it would go 0.2, but with 0.05 left it goes
  // 0.05.
  Self().SetPosition(at + Normalized(way) * std::min(moveSpeed * Time::Delta(), Length(way)));
  return true;
}

void Monster::UpdateMove() {
  if (Approach() && TargetInAttackRange()) Attack();
}

void Monster::UpdateAttack() {
  if (!HasLiveTarget()) return Idle();
  if (!TargetInAttackRange()) {
    // A target out of reach is given up for the player, and idling first lets OnFrame start the
    // walk towards him.
    attackTarget = GameManager::Instance().player.Get();
    return Idle();
  }
  attackTime += Time::Delta();
  if (attackTime <= attackInterval) return;
  // This only starts the swing, on track 1. The blow falls later, when the clip's "attack" event
  // calls OnAttackJudge.
  SetAnimation(1, "attack", false, ClipSpeed(AttackClipSeconds(), attackInterval));
  ShowHealth(true, true);
  attackTime = 0;
}

void Monster::OnCollision(Object& other) {
  // A monster that is already attacking keeps its target when it touches the barrier.
  if (state == RoleState::attack || state == RoleState::dead || other.tag != tags::kGuardBar) return;
  // The health belongs to the parent of the object that was touched.
  attackTarget = other.Parent()->Get<HealthObject>();
  Attack();
}

void Monster::OnAttackJudge() {
  // The target is checked again because it may have gone between the start of the swing and this
  // event.
  if (!attackTarget) return;
  // A blow by hand works out its critical hit here. A shot takes the plain damage, and
  // SpawnBullets hands the critical figures to the bullet.
  bulletId == 0 ? Strike(GameUtils::GetRealDamage(damage, critDamage, critProbability)) : Shoot();
}

void Monster::Strike(const BigInt& value) {
  attackTarget->BeAttack(value);
  const auto* hero = dynamic_cast<const Hero*>(attackTarget.Get());
  // The barrier is hurt without an effect; only a blow at the hero shows one.
  if (!hero || attackEffectName.empty()) return;
  EffectFactory::SpawnEffect(attackEffectName, Vec3(hero->boxCollider->Center(), 0), hero->Self().Rotation());
}

void Monster::Shoot() {
  const auto* hero = dynamic_cast<const Hero*>(attackTarget.Get());
  // The hero is aimed at 60% of the way up his box, any other target at its position. All muzzles
  // share this point, so their shots converge instead of flying parallel as the hero's do.
  const Vec2 aim = hero ? hero->PointUp(0.6f) : Vec2(attackTarget->Self().Position());
  for (Object* muzzle : muzzles) {
    SpawnBullets(BulletType::怪物子弹, damage, 1, muzzle->Position(), aim, 1, 5);
    FlashMuzzle(*muzzle, aim);
  }
}

}  // namespace tg
