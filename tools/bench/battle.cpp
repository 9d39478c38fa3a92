// The real game with 100 monsters that never die under a hail that keeps some 300 bullets in the air, with all the
// flashes, hits and numbers that follow. The step is timed without the drawing.

#include "battle/director/game_manager.h"
#include "battle/stage/guard_bar_root.h"
#include "battle/units/bullet.h"
#include "battle/units/role_factory.h"
#include "bench.h"
#include "data/global_excel_data.h"
#include "engine/run/random.h"
#include "mid_game.h"

namespace tg {
namespace {

constexpr int kMonsters = 100, kWarmFrames = 900, kFrames = 1800, kFramesPerDraw = 10;
// The hail repeats itself, so a pool that still grows once it is warm is leaking.
constexpr int kShotsPerFrame = 9, kHailFrames = 60;

void EnterEmptyBattle() {
  GameManager& game = GameManager::Instance();
  game.state = GameState::战斗;
  game.ExitHomePage();
  game.guardBarRoot->Self().SetActive(false);
  game.player->repelRange = 1e-6f;  // They stagger, but stay where they are.
}

void SpawnCrowd(int scale) {
  constexpr std::string_view kKinds[] = {"Blob", "Grump", "Dasher", "Mite", "Bucket", "Shield", "Bat"};
  for (int i = 0; i < kMonsters * scale; ++i) {
    const MonsterConfigExcelItem& row = *GlobalExcelData::GetMonsterConfig(kKinds[i % std::size(kKinds)]);
    Monster& monster = RoleFactory::SpawnMonster(row.TemplateName, *GameManager::Instance().monsterRoot);
    monster.SetBornPos({Random().Range(5, 10), Random().Range(-2, 8), 0});
    monster.Init(row);
    monster.health = monster.maxHp = 1'000'000'000;
    monster.moveSpeed = 1e-6f;
  }
}

int BulletsInFlight() {
  return static_cast<int>(GameManager::Instance().effectRoot->GetAllInChildren<Bullet>().size());
}

void Fire(int frame, int scale) {
  RandomStream random(frame % kHailFrames);
  constexpr int kShots[] = {1, 3, 9, 12, 24, 39};
  Hero& hero = *GameManager::Instance().player;
  for (int i = 0; i < kShotsPerFrame * scale; ++i) {
    hero.bulletId = kShots[i % std::size(kShots)];
    const Vec2 start(-9, random.Range(-2, 8));
    hero.SpawnBullets(BulletType::玩家子弹, 1234, 1, start, {8, random.Range(-1, 9)}, 1, 0);
  }
}

Figures Play(int scale, Extent extent, Timings& step) {
  MidGame game;
  EnterEmptyBattle();
  SpawnCrowd(scale);
  int frame = 0;
  const auto play = [&] {
    Fire(frame++, scale);
    game.Step();
  };
  while (frame < extent.Of(kWarmFrames, 30)) play();
  const double warmObjects = Scene::Current().ObjectCount();

  Timings draw;
  int drawCalls = 0;
  double bullets = 0;
  while (step.Count() < extent.Of(kFrames, kFramesPerDraw)) {
    step.Measure(play);
    bullets += BulletsInFlight();
    if (frame % kFramesPerDraw == 0) draw.Measure([&] { drawCalls = std::max(drawCalls, game.Draw()); });
  }
  return step.Summary() + Figures{{"draw_median_ms", draw.Median()},
                                  {"draw_calls", drawCalls},
                                  {"monsters", GameManager::Instance().GetMonsterList().size()},
                                  {"mean_bullets", bullets / step.Count()},
                                  {"objects", warmObjects},
                                  {"objects_added_once_warm", Scene::Current().ObjectCount() - warmObjects}};
}

}  // namespace

Figures BenchBattle(Extent extent) {
  Timings step;
  return Play(1, extent, step);
}

Figures BenchDoubledBattle(Extent extent) {
  Timings single, doubled;
  Play(1, extent, single);
  const Figures figures = Play(2, extent, doubled);
  return figures + Figures{{"single_median_ms", single.Median()}, {"ratio", doubled.Median() / single.Median()}};
}

}  // namespace tg
