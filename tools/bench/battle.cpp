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

constexpr int kMonsters = 100, kWarmFrames = 1800, kFrames = 1800, kFramesPerDraw = 10, kRounds = 3;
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

// A run of the crowded battle, warmed up.
class Crush {
 public:
  Crush(int scale, Extent extent) : scale(scale) {
    EnterEmptyBattle();
    SpawnCrowd(scale);
    while (frame < extent.Of(kWarmFrames, 30)) Step();
  }

  void Step() {
    Fire(frame++, scale);
    game.Step();
  }
  void MeasureSteps(int count, BothTimings& timings) {
    for (; count > 0; --count) timings.Measure([&] { Step(); });
  }

  MidGame game;

 private:
  int scale, frame = 0;
};

}  // namespace

Figures BenchBattle(Extent extent) {
  Crush crush(1, extent);
  const double warmObjects = Scene::Current().ObjectCount();
  BothTimings step;
  Timings draw;
  int drawCalls = 0;
  double bullets = 0;
  while (step.clock.Count() < extent.Of(kFrames, 1)) {
    crush.MeasureSteps(kFramesPerDraw, step);
    draw.Measure([&] { drawCalls = std::max(drawCalls, crush.game.Draw()); });
    bullets += BulletsInFlight();
  }
  return step.Summary() + Figures{{"draw_median_ms", draw.Median()},
                                  {"draw_calls", drawCalls},
                                  {"monsters", GameManager::Instance().GetMonsterList().size()},
                                  {"mean_bullets", bullets / draw.Count()},
                                  {"objects", warmObjects},
                                  {"objects_added_once_warm", Scene::Current().ObjectCount() - warmObjects}};
}

// The two sizes take turns, so that whatever else the machine is doing slows both alike.
Figures BenchDoubledBattle(Extent extent) {
  BothTimings single, step;
  const int frames = extent.Of(kFrames / kRounds, 1);
  for (int round = 0; round < extent.Of(kRounds, 1); ++round) {
    Crush(1, extent).MeasureSteps(frames, single);
    Crush(2, extent).MeasureSteps(frames, step);
  }
  return step.Summary() + Figures{{"single_cpu_median_ms", single.processor.Median()},
                                  {"ratio", step.processor.Median() / single.processor.Median()}};
}

}  // namespace tg
