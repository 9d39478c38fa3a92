// The real game with 100 monsters that never die under a hail that keeps some 300 bullets in the air, with all the
// flashes, hits and numbers that follow. The step is timed without the drawing.

#include "app/app.h"
#include "battle/director/game_manager.h"
#include "battle/stage/guard_bar_root.h"
#include "battle/units/bullet.h"
#include "battle/units/role_factory.h"
#include "bench.h"
#include "data/global_excel_data.h"
#include "engine/run/random.h"
#include "platform/graphics/offscreen.h"

namespace tg {
namespace {

constexpr int kMonsters = 100, kWarmFrames = 900, kFrames = 900, kFramesPerDraw = 10;
// The hail repeats itself, so a pool that still grows once it is warm is leaking.
constexpr int kShotsPerFrame = 9, kHailFrames = 60;

void EnterEmptyBattle(App& app) {
  app.Start();
  GameManager& game = GameManager::Instance();
  while (!game.player) app.Step();
  game.state = GameState::战斗;
  game.ExitHomePage();
  game.guardBarRoot->Self().SetActive(false);
  game.player->repelRange = 1e-6f;  // They stagger, but stay where they are.
}

void SpawnCrowd() {
  constexpr std::string_view kKinds[] = {"Blob", "Grump", "Dasher", "Mite", "Bucket", "Shield", "Bat"};
  for (int i = 0; i < kMonsters; ++i) {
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

void Fire(int frame) {
  RandomStream random((frame + kWarmFrames) % kHailFrames);
  constexpr int kShots[] = {1, 3, 9, 12, 24, 39};
  Hero& hero = *GameManager::Instance().player;
  for (int i = 0; i < kShotsPerFrame; ++i) {
    hero.bulletId = kShots[i % std::size(kShots)];
    const Vec2 start(-9, random.Range(-2, 8));
    hero.SpawnBullets(BulletType::玩家子弹, 1234, 1, start, {8, random.Range(-1, 9)}, 1, 0);
  }
}

}  // namespace

Figures BenchBattle() {
  Offscreen offscreen({540, 960});
  App app;
  EnterEmptyBattle(app);
  SpawnCrowd();

  Timings step, draw;
  int drawCalls = 0, bullets = 0;
  std::size_t warmObjects = 0;
  for (int frame = -kWarmFrames; frame < kFrames; ++frame) {
    if (frame == 0) {
      step = {};
      warmObjects = Scene::Current().ObjectCount();
    }
    step.Measure([&] {
      Fire(frame);
      app.Step();
    });
    if (frame < 0) continue;
    bullets += BulletsInFlight();
    if (frame % kFramesPerDraw == 0) draw.Measure([&] { drawCalls = std::max(drawCalls, offscreen.Draw()); });
  }

  Figures figures = step.Summary();
  figures.insert(figures.end(), {{"draw_median_ms", draw.Median()},
                                 {"draw_calls", drawCalls},
                                 {"mean_bullets", bullets / double{kFrames}},
                                 {"objects", warmObjects},
                                 {"objects_added_once_warm", Scene::Current().ObjectCount() - double(warmObjects)}});
  return figures;
}

}  // namespace tg
