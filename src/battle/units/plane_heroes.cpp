/*
 * Spreads one attack over several monsters by drawing victims at random from those in range,
 * without repeats. PlaneHero acts as its attack clip starts and places strikers at once, while
 * PlaneHeroEx waits for the clip's "attack" event and fires its shots over time. Both go on to
 * random points when the victims run out.
 */
#include "battle/units/plane_heroes.h"

#include "battle/director/game_manager.h"
#include "battle/effects/effect_factory.h"
#include "battle/units/monster.h"
#include "battle/units/strikers.h"
#include "core/resources/required.h"
#include "data/global_excel_data.h"
#include "engine/run/random.h"

namespace tg {
namespace {

// Hands out each monster once, in random order.
class Victims {
 public:
  explicit Victims(const std::vector<Monster*>& monsters) : left(monsters.begin(), monsters.end()) {}

  Monster* Draw() {
    if (left.empty()) return nullptr;
    const auto drawn = left.begin() + Random().Below(static_cast<int>(left.size()));
    Monster* monster = *drawn;
    // Order in the list does not matter for a random draw, but the drawn entry has to go, or a
    // monster could be hit twice while others are spared.
    left.erase(drawn);
    return monster;
  }

 private:
  std::vector<Handle<Monster>> left;
};

int StrikeCount(const Hero& hero) { return GameManager::Instance().state == GameState::战斗 ? hero.bulletNumberV : 1; }

// Where a strike goes for which no monster is left.
Vec2 StrayPoint() {
  const float x = Random().Range(4, 10);
  return {x, Random().Range(4, 8)};
}

}  // namespace

void PlaneHero::OnAttackAnimationStart() {
  if (bulletId == 0) return;
  const std::string path = "Hero/" + GlobalExcelData::GetHeroConfig(id)->Template + "P";
  const TemplatePtr striker = RequiredTemplate(path);
  Victims victims(GetInAttackRangeMonsterList());
  for (int i = StrikeCount(*this); i > 0; --i) {
    Monster* monster = victims.Draw();
    // The striker appears 3 units above its victim: for a monster at (5,2), at (5,5).
    const Vec2 place = monster ? Vec2(monster->Self().Position()) + Vec2(0, 3) : StrayPoint();
    EffectFactory::SpawnOnField(striker, Vec3(place, 0))
        .Require<Plane>()
        .Init(*GlobalExcelData::GetBulletConfig(id), damage, critDamage, critProbability, attackInterval, monster);
  }
}

void PlaneHeroEx::SetShootTargetOffset() {
  shootTargetPos = HasLiveTarget() ? Vec2(attackTarget->Self().Position()) : Vec2(4, Random().Range(2.5f, 6.5f));
}

void PlaneHeroEx::OnAttackJudge() {
  if (bulletId == 0) return;
  const int count = StrikeCount(*this);
  SetShootTargetOffset();
  // A lone shot goes at the hero's own target rather than at a random victim.
  if (count == 1) return FireVolley(1, [this] { return shootTargetPos; });

  // The closure owns the list, so it outlives this call, and later shots go on drawing where the
  // earlier ones stopped. FireVolley asks for an aim once per muzzle: three shots from two muzzles
  // draw up to six victims.
  const std::function<Vec2()> nextAim = [victims = Victims(GetInAttackRangeMonsterList())]() mutable {
    const Monster* monster = victims.Draw();
    return monster ? Vec2(monster->Self().Position()) : StrayPoint();
  };
  Launch(*this, FireRepeatedly(count, [this, nextAim] { FireVolley(1, nextAim); }));
}

}  // namespace tg
