// How the hero picks its target, aims and fires.
#include "battle/director/game_manager.h"
#include "battle/units/combat_rules.h"
#include "battle/units/hero.h"
#include "battle/units/monster.h"
#include "battle/units/shot_sounds.h"
#include "core/sound/audio_manager.h"
#include "data/global_excel_data.h"
#include "engine/run/random.h"
#include "engine/skeletons/animation_state.h"
#include "engine/widgets/feedback_player.h"

namespace tg {

std::vector<Monster*> Hero::GetInAttackRangeMonsterList() const {
  std::vector<Monster*> monsters = GameManager::Instance().GetMonsterList();
  // The bound is strict, so a monster at exactly attackRange is out. Trimming works on a local
  // vector and leaves the manager's own list alone.
  std::erase_if(monsters, [this](const Monster* monster) { return DistanceTo(*monster) >= attackRange; });
  return monsters;
}

bool Hero::TryAttack() {
  Monster* nearest = nullptr;
  for (Monster* monster : GetInAttackRangeMonsterList()) {
    // Monsters still falling are passed over. At equal distances the one earlier in the list
    // stays, because the comparison is strict.
    if (!monster->Droping && (!nearest || DistanceTo(*monster) < DistanceTo(*nearest))) nearest = monster;
  }
  // This is assigned even when nothing was found, so a target from the previous attack cannot
  // linger.
  attackTarget = nearest;
  // During a speed-up the hero attacks without a target too; SetShootTargetOffset then makes up a
  // point to fire at.
  if (!nearest && !GameManager::Instance().isAttackSpeedUp()) return false;
  Attack();
  return true;
}

void Hero::Attack() {
  state = RoleState::attack;
  isSpeedUp = GameManager::Instance().isAttackSpeedUp();
  // The clip does not loop: its completion calls TryAttack again, so the target is chosen anew for
  // each attack.
  SetAnimation(0, "attack", false, isSpeedUp ? 2 * attackSpeed : attackSpeed);
}

void Hero::UpdateAttack() {
  isSpeedUp = GameManager::Instance().isAttackSpeedUp();
  // Only the time scale changes, so a clip already playing speeds up or slows down without
  // starting over.
  animationState->timeScale = isSpeedUp ? 2 * attackSpeed : attackSpeed;
}

void Hero::OnAttackAnimationPlayCompleted() {
  if (!TryAttack()) Idle();
}

void Hero::SetShootTargetOffset() {
  const auto* target = HasLiveTarget() ? dynamic_cast<const Role*>(attackTarget.Get()) : nullptr;
  shootTargetPos = target ? target->PointUp(0.5f) : Vec2(12, Random().Range(2.5f, 6.5f));
}

Vec2 Hero::GetNowTargetPos() {
  SetShootTargetOffset();
  return shootTargetPos;
}

void Hero::OnAttackJudge() {
  if (bulletId == 0) return;
  // The aim is taken once and captured by value: later volleys of this attack go to the same point
  // even if the target moves or dies meanwhile.
  const Vec2 aim = GetNowTargetPos();
  Launch(*this, FireRepeatedly(bulletNumberH, [this, aim] { FireVolley(bulletNumberV, [aim] { return aim; }); }));
}

Routine Hero::FireRepeatedly(int count, std::function<void()> fire) {
  const float interval = SpedUp(attackInterval, GameManager::Instance().isAttackSpeedUp());
  for (int i = 0; i < count; ++i) {
    if (i > 0) co_await Delay(VolleySpacingMs(shootTimeRatio, AttackClipSeconds(), interval, count));
    // The state is checked again after each wait, so a hero that died or walked off in between
    // fires no more.
    if (state != RoleState::attack) co_return;
    fire();
  }
}

void Hero::FireVolley(int fanSize, const std::function<Vec2()>& aim) {
  for (Object* muzzle : muzzles) {
    const Vec2 start = muzzle->Position(), target = aim();
    // The target is shifted by this muzzle's offset from the first. With muzzles at (1,2) and
    // (1,3) and a target at (9,2), the second one ends at (9,3), and both shots fly along (8,0).
    const Vec2 end = target + start - Vec2(muzzles.front()->Position());
    SpawnBullets(BulletType::玩家子弹, damage, bulletPenetrate, start, end, fanSize, bulletAngleV);
    FlashMuzzle(*muzzle, target);
  }
  shootFeedbacks->Play();
  const BulletConfigExcelItem* bullet = GlobalExcelData::GetBulletConfig(bulletId);
  if (const auto sound = bullet ? ShootSoundOf(bullet->ShootSound) : std::nullopt) AudioManager::Play(*sound);
}

}  // namespace tg
