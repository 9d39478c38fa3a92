#pragma once

#include "core/panels/panel_base.h"

// The notices whose whole content is in their templates.
namespace tg {

// Says that the player has come to the end of something.
class LimitPanel : public PanelBase {
  void OnShow(const PanelArgs& para) override;
};

// There is no higher unit level.
class MergeLimitPanel final : public LimitPanel {};

// There is no further game level.
class LevelLimitPanel final : public LimitPanel {};

// Blocks the game while the device is offline. The director opens and closes it, but its check stands still with game
// time, which a guide beneath this panel may have stopped. Then the panel looks for the network itself.
class UnlinePanel final : public PanelBase {
  void OnFrame() override;
};

// The special-level page of the bottom bar, which has no levels yet and says so.
class UISpecialLevelPanel final : public PanelBase {};

}  // namespace tg
