// The hero's set-up, health and energy. How it aims and fires is in hero_attack.cpp.
#include "battle/units/hero.h"

#include <algorithm>

#include "battle/controls/tip_bubble.h"
#include "battle/director/game_manager.h"
#include "battle/effects/effect_factory.h"
#include "battle/home_link.h"
#include "battle/panels/fail_panel.h"
#include "battle/units/combat_rules.h"
#include "core/events/event_center.h"
#include "core/events/game_event.h"
#include "core/panels/ui_manager.h"
#include "core/resources/required.h"
#include "core/sound/audio_manager.h"
#include "core/values/number_utils.h"
#include "data/game_constant.h"
#include "data/global_excel_data.h"
#include "data/local_data.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/run/time.h"
#include "engine/skeletons/skeleton_animation.h"
#include "engine/tweens/tweens.h"
#include "engine/widgets/bars.h"
#include "engine/widgets/feedback_player.h"
#include "services/analytics/analytics_controller.h"

namespace tg {
namespace {

// 1000 with 20 percent becomes 1200. A negative percent takes away, which is how BeAttack applies
// defence.
BigInt PlusPercent(const BigInt& value, int percent) {
  return NumberUtils::BigIntegerMultiplyFloat(value, (100 + percent) / 100.0f);
}

BigInt MaxHpOfSavedLevel(int talentPercent) {
  try {
    const LevelConfigExcelItem* level = GlobalExcelData::GetLevelConfig(LocalData::GameLevel());
    const BigInt base = NumberUtils::LocalBigNumParse(level ? level->HpBase : "");
    return PlusPercent(NumberUtils::BigIntegerMultiplyFloat(base, GameConstant::HeroHpRatio), talentPercent);
  } catch (const std::exception&) {
    // The failure is reported and then passed on, so no hero is set up with a made-up maximum.
    AnalyticsController::UploadErrorMessage(LocalData::GameLevel(), LocalData::MergeLevel());
    throw;
  }
}

}  // namespace

void Hero::OnCreate() {
  Role::OnCreate();
  // Connected at creation and not in Init, which can run again on the same object and would add a
  // second connection.
  boxCollider->tapped.Connect(*this, [this] { OnTapped(); });
}

void Hero::OnDisable() { StopRoutines(*this); }

void Hero::Init(const HeroConfigExcelItem& config, bool isNewLevel) {
  shootFeedbacks = &Self().Child("ShootMMFeedBack").Require<FeedbackPlayer>();
  Self().name = config.Template;
  state = RoleState::idle;
  ParseConfig(config);
  // Needs the interval that ParseConfig has just read, as the health below needs its maxHp.
  attackSpeed = ClipSpeed(AttackClipSeconds(), attackInterval);

  healthBar->Initialize();
  // Health is saved as a share, so it follows a changed maximum: half of 1000 comes back as 750 of
  // 1500. SetHealth then writes the share back to the save.
  SetHealth(isNewLevel ? maxHp : RestoredHealth(maxHp, LocalData::PlayerHealthRatio()));
  healthBar->SetFill(HealthRatio());
  energyBar = &Self().Require<EnergyBar>();
  energyBar->UpdateBar(GameConstant::MaxEnergy, 0, GameConstant::MaxEnergy, true);
  // The bubble and effects are children that stay with the hero, so a repeated Init must not hang
  // a second set on it.
  if (!tipBubble) CreateAttachments();
}

void Hero::ParseConfig(const HeroConfigExcelItem& config) {
  const TalentAdditionValueData& talents = GameManager::Instance().talentAdditionValueData;
  // A nonzero id is also what lets OnFrame run.
  id = bulletId = config.Id;
  maxHp = MaxHpOfSavedLevel(talents.healthValue);
  damage = PlusPercent(NumberUtils::LocalBigNumParse(config.Damage), talents.attackValue);
  // Talents are in whole percent and the chance is a fraction, so 5 adds 0.05.
  critProbability = config.CritProbability + talents.critProbabilityValue / 100.0f;
  critDamage = GameConstant::CritDamageRatio + talents.critDamageValue / 100.0f;
  attackRange = config.AttackRange;
  attackInterval = config.AttackInterval;
  bulletPenetrate = config.BulletPenetrate;
  repelRange = config.RepelRange;
  bulletNumberV = config.BulletNumberV;
  bulletAngleV = config.BulletAngleV;
  bulletNumberH = config.BulletNumberH;
  shootTimeRatio = config.ShootTimeRatio;
  hurtSound = config.HurtSound;
}

void Hero::CreateAttachments() {
  const Vec2 scale = Self().LocalScale();
  Object& bubble = RequiredItem("TipBubble")->Instantiate(&Self());
  // Dividing by the hero's scale cancels what the child inherits. At scale 2 the bubble sits at a
  // local height of 2, which is 4 units up, and keeps its own size.
  bubble.SetLocalPosition(Vec3(healthBar->offset.x + 1.72f, 4 / scale.y, -1));
  bubble.SetLocalScale(1 / scale.x);
  tipBubble = &bubble.Require<TipBubble>();

  const auto attach = [this](const std::string& name) {
    ParticleSystem& effect = EffectFactory::SpawnPropEffect(name, Self());
    // Kept ready but switched off, so that showing an effect later needs no new object.
    effect.Self().SetActive(false);
    return &effect;
  };
  healEffect = attach("HealEffect");
  attackSpeedUpEffect = attach("AttackSpeedUpEffect");
  batteryEffect = attach("BatteryEffect");
  attackSpeedUpEffect->Self().SetLocalZ(2);
}

void Hero::Idle() {
  // Death holds against late calls; Revive has to change the state itself before the hero can
  // stand again.
  if (state == RoleState::dead) return;
  state = RoleState::idle;
  SetAnimation(0, "idle", true, 1);
  SetEmptyAnimation(1, 0.1f);
}

void Hero::Move() {
  if (state == RoleState::dead) return;
  state = RoleState::move;
  SetEmptyAnimation(1, 0.1f);
  // The walk's pace depends on the id, so each hero can match its own stride.
  SetAnimation(0, "walk", true, GameUtils::GetHeroMoveSpeed(id));
}

void Hero::OnFrame() {
  if (id == 0) return;  // It is only being warmed up for its pool.
  // A walking hero does neither, so it cannot begin an attack until it is idle again.
  if (state == RoleState::attack) {
    UpdateAttack();
  } else if (state == RoleState::idle) {
    TryAttack();
  }
  UpdateEnergy();
  // Set from the flag every frame, so the effect ends with the speed-up and needs no call to hide
  // it.
  attackSpeedUpEffect->Self().SetActive(GameManager::Instance().isAttackSpeedUp());
}

void Hero::UpdateEnergy() {
  GameManager& game = GameManager::Instance();
  // While free energy lasts, the stored amount stands still whether or not the button is held.
  if (game.freeEnergyTime <= 0) {
    // The negative time turns the gain into a drain. With a cost time of 5, holding the button
    // uses a fifth of the maximum each second.
    const float seconds = game.shootButtonTouchDown ? -GameConstant::EnergyCostTime : GameConstant::EnergyAddTime;
    game.energy =
        std::clamp(game.energy + Time::Delta() / seconds * GameConstant::MaxEnergy, 0.0f, GameConstant::MaxEnergy);
    energyBar->UpdateBar(game.energy, 0, GameConstant::MaxEnergy, true);
  }
  energyBar->SetGlow(game.freeEnergyTime > 0);
}

void Hero::SetHealth(const BigInt& value, bool bump) {
  health = value;
  // Saved with each change, so that Init can restore the same share later.
  LocalData::SetPlayerHealthRatio(HealthRatio());
  ShowHealth(true, bump);
}

void Hero::AddHp(const BigInt& amount) { SetHealth(std::min(health + amount, maxHp)); }

void Hero::Revive(bool full) {
  AudioManager::Play(AudioName::复活);
  // A full revival resumes the fight in place, undoing the state and the item lock that Dead set.
  // The other kind restores a share of health and leaves both alone.
  if (full) {
    GameManager::Instance().state = GameState::战斗;
    EventCenter::Broadcast(GameEvent::可用道具);
  }
  SetHealth(full ? maxHp : NumberUtils::BigIntegerMultiplyFloat(maxHp, GameConstant::DeathBackToHomeHpRatio));
  // Idle returns early for a dead hero, so the state has to be cleared before the call.
  state = RoleState::idle;
  Idle();
}

void Hero::BeAttack(const BigInt& value) {
  const GameManager& game = GameManager::Instance();
  // A settlement that finds the hero alive is a win, which no stray shot may undo.
  if (!IsAlive() || game.state == GameState::关卡结算) return;
  // A defence of 20 turns a blow of 100 into 80.
  Role::BeAttack(PlusPercent(value, -game.talentAdditionValueData.defenseValue));
  PlayHurtEffect();
}

void Hero::PlayHurtEffect() {
  if (!hurtSound.empty()) AudioManager::Play(AudioName::受击音效);
  // The blow has already been taken off, so this passes the same value again to save its share and
  // bump the bar. After a fatal blow the saved share is 0, which RestoredHealth turns into the
  // share for a hero who died.
  SetHealth(health, true);
  GameManager::Instance().hurtFeedbacks->Play();

  Object& figure = skeletonAnimation->Self();
  // Also drops the step that would have restored the colour, so the new sequence must end in white
  // itself. Its moves go to fixed places, so a figure caught halfway still returns to 0.
  tween::KillAll(figure);
  Tint(kRed, 0.3f);
  tween::Sequence(figure)
      .Append(tween::MoveX(figure, -0.5f, 0.1f))
      .Append(tween::MoveX(figure, 0, 0.1f).With(Ease::InQuad))
      .Then([this] { Tint(kWhite, 0); });
}

void Hero::Dead() {
  // Further calls find the state already set, so the sound, the broadcast and the animation happen
  // once per death.
  if (state == RoleState::dead) return;
  state = RoleState::dead;
  // From here BeAttack turns blows away.
  GameManager::Instance().state = GameState::关卡结算;
  EventCenter::Broadcast(GameEvent::禁用道具);
  tipBubble->HideBombTip();
  tipBubble->HideHealTip();
  health = 0;
  // Track 1 is emptied first, so that nothing left there plays over the death on track 0.
  SetEmptyAnimation(1, 0.1f);
  // Played without looping, so that it can finish and the level can end.
  SetAnimation(0, "die", false, 1);
  AudioManager::Play(AudioName::玩家死亡);
}

void Hero::OnDeadAnimationPlayCompleted() {
  // Without its panel the lost level still ends at home.
  if (!UIManager::Instance().OpenPanel<FailPanel>()) FailPanel::GiveUp();
}

void Hero::OnTapped() {
  // Taps during a fight reach the same collider and are ignored.
  if (GameManager::Instance().state == GameState::主界面) home_link::ShowHeroInfo();
}

}  // namespace tg
