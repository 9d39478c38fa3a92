/*
 * Checks the game's rules while the monkey plays and throws at the first one broken. Wait looks at
 * the balances and at stopped time before each frame it plays and once at the end. Inspect does
 * the same once, then compares the boards, collects the names of screens and draws the scene into
 * a device without a picture. The start of a stop is remembered between checks, so that short
 * stops can pass.
 */
#include "playtest/monkey/watchdog.h"

#include <fmt/core.h>

#include <cmath>

#include "battle/panels/back_home_panel.h"
#include "battle/panels/game_panel.h"
#include "core/panels/ui_manager.h"
#include "data/local_data.h"
#include "engine/render/draw_scene.h"
#include "engine/render/graphics_device.h"
#include "engine/run/time.h"
#include "engine/scene/scene.h"
#include "home/board/merge_manager.h"
#include "home/shop/shop_panel.h"
#include "home/tutorial/battle_guiders.h"

namespace tg {
namespace {

// A screen that closes gives time back with the next frame.
constexpr double kSecondsToResume = 0.1;

class BlindDevice final : public GraphicsDevice {
  void Upload(const Texture&) override {}
  int PictureWidth() const override { return 540; }
  void Draw(Vec2, Color, std::span<const Batch> batches) override {
    for (const Batch& batch : batches) {
      for (const Vertex& vertex : batch.vertices) {
        // One test covers both coordinates, as a NaN or an infinity in either makes the sum
        // non-finite.
        if (!std::isfinite(vertex.position.x + vertex.position.y)) throw PlaytestFailure("something is drawn nowhere");
      }
    }
  }
};

void CheckBalances() {
  if (LocalData::CoinCount() < 0) throw PlaytestFailure("the coins are negative");
  if (LocalData::DiamondCount() < 0) throw PlaytestFailure("the diamonds are negative");
  if (LocalData::SpeedUpTime() < 0) throw PlaytestFailure("the speed-up time is negative");
  for (const PropType prop : {PropType::炸弹, PropType::医疗包, PropType::能量电池, PropType::击退波}) {
    if (LocalData::GetPropCount(prop) < 0) throw PlaytestFailure(fmt::format("{} is negative", EnumName(prop)));
  }
}

// Without a showing GamePanel nothing excuses stopped time.
bool SomethingHoldsTime() {
  const UIManager& panels = UIManager::Instance();
  const auto* battle = panels.GetShowingPanel<GamePanel>();
  return battle && (panels.IsPanelShowing<BackHomePanel>() || panels.IsPanelShowing<ShopPanel>() ||
                    battle->Self().GetInChildren<BattleGuider>());
}

}  // namespace

void Watchdog::Wait(double seconds) {
  // The comma discards the check's result and yields false, so the wait runs its full length
  // unless a check throws.
  player.WaitUntil([this] { return CheckFrame(), false; }, seconds);
}

void Watchdog::CheckFrame() {
  CheckBalances();
  if (Time::Scale() == 1 || SomethingHoldsTime()) return stoppedSince.reset();
  if (!stoppedSince) stoppedSince = player.SecondsPlayed();
  // A stop first seen at second 20 is forgiven until 20.1, about six frames. A scale other than 1
  // counts as stopped.
  if (player.SecondsPlayed() > *stoppedSince + kSecondsToResume) throw PlaytestFailure("game time was left stopped");
}

void Watchdog::Inspect() {
  CheckFrame();
  if (LocalData::GetSlotItemLevels() != MergeManager::Instance().SlotLevels()) {
    throw PlaytestFailure("the saved board is not the one being played");
  }
  for (const PanelBase* panel : Scene::Current().FindAll<PanelBase>()) screensSeen.insert(panel->Self().name);
  for (const Guider* guide : Scene::Current().FindAll<Guider>()) screensSeen.insert(guide->Self().name);
  BlindDevice device;
  DrawScene(device);
}

}  // namespace tg
