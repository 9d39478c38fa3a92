/*
 * Registers the fighters, their shots and the battle effects under the names that templates use
 * for them. The first group comes from battle/effects and the second from battle/units; the rest
 * of battle is in RegisterBattleComponents.
 */
#include "app/components.h"
#include "battle/effects/floating_texts.h"
#include "battle/effects/fly_items.h"
#include "battle/effects/merge_effect.h"
#include "battle/effects/particle_auto_recycle.h"
#include "battle/units/beam_heroes.h"
#include "battle/units/blasts.h"
#include "battle/units/guard_bar.h"
#include "battle/units/path_bullet.h"
#include "battle/units/plane_heroes.h"
#include "battle/units/special_monsters.h"
#include "battle/units/strikers.h"
#include "engine/scene/registry.h"

namespace tg {

void RegisterUnitComponents(ComponentRegistry& registry) {
  registry.Add<BuyEffect>("BuyEffect");
  registry.Add<DamageNumber>("DamageNumber");
  registry.Add<FlyTextItem>("FlyTextItem");
  registry.Add<GameFlyItem>("GameFlyItem");
  registry.Add<GameFlyPackage>("GameFlyPackage");
  registry.Add<MergeEffect>("MergeEffect");
  registry.Add<ParticleAutoRecycle>("ParticleAutoRecycle");
  registry.Add<UIFlyItem>("UIFlyItem");

  // A name leads to exactly one type, so AoeBomb and AoeBombEx each need a line, as do the other
  // pairs of this kind.
  registry.Add<AoeBomb>("AoeBomb");
  registry.Add<AoeBombEx>("AoeBombEx");
  registry.Add<AoeHero>("AoeHero");
  registry.Add<BombMonster>("BombMonster");
  registry.Add<Bullet>("Bullet");
  registry.Add<Clock>("Clock");
  registry.Add<GuardBar>("GuardBar");
  // Hero, Monster, Bullet and Plane have no include named after them; the headers of the more
  // special units bring them in.
  registry.Add<Hero>("Hero");
  registry.Add<Monster>("Monster");
  registry.Add<PathBullet>("PathBullet");
  registry.Add<Plane>("Plane");
  registry.Add<PlaneHero>("PlaneHero");
  registry.Add<PlaneHeroEx>("PlaneHeroEx");
  registry.Add<RewardMonster>("RewardMonster");
  registry.Add<TVHero>("TVHero");
  registry.Add<TVHeroEx>("TVHeroEx");
}

}  // namespace tg
