#pragma once

#include "home/tutorial/pressing_hand.h"

namespace tg {

class ShootButton;

// Points at the shoot button when a player who has learnt it leaves it alone for a few seconds. The battle panel embeds
// it as Common/ShootHint, after the object named ShootButton.
class ShootStayGuider final : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  static constexpr int tipPressTime = 3;

  void OnCreate() override { Hide(); }
  void OnFrame() override;
  void Show();
  void Hide();

  Handle<ShootButton> shootButton;
  Handle<Object> guideHand;
  PressingHand hand;
  float notPressTime = 0;
};

}  // namespace tg
