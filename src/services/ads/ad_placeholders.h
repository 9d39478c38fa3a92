#pragma once

#include "core/events/event_center.h"
#include "core/panels/panel_base.h"

// For trying out a layout with ads in it.
namespace tg {

// Marks the banner's place on a screen, and hides as soon as the game runs.
class TestBanner final : public Component {
  void OnEnable() override { EventCenter::AddListener(GameEvent::去广告成功, *this, &TestBanner::Hide); }
  void OnDisable() override { EventCenter::RemoveListener(GameEvent::去广告成功, *this, &TestBanner::Hide); }
  void OnFirstFrame() override { Hide(); }
  void Hide() { Self().SetActive(false); }
};

// A panel to stand where an interstitial would. The game never opens it.
class TestInsertAdPanel final : public PanelBase {};

}  // namespace tg
