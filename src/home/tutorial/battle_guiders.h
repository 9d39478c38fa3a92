#pragma once

#include "home/tutorial/guider.h"
#include "home/tutorial/pressing_hand.h"

// The guides on the battle panel.
namespace tg {

class Prop;
class ShootButton;

// Holds game time for as long as it shows, however it comes to an end. Nothing changes while time stands, so it gives
// up as soon as its control cannot be used.
class BattleGuider : public Guider {
  virtual bool Done() const = 0;
  virtual bool Possible() const = 0;

  void OnFrame() override;
  void OnDisable() override;
};

// Shows a hand that holds the shoot button, until the player does the same.
class ShootButtonGuider final : public BattleGuider {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnFirstFrame() override;
  bool Done() const override;
  bool Possible() const override;
  void GuideOver() override;

  Handle<ShootButton> shootButton;
  PressingHand hand;
};

// Points at the bomb's button until one has been thrown.
class BombPropGuider final : public BattleGuider {
  void OnFirstFrame() override;
  bool Done() const override;
  bool Possible() const override;
  void GuideOver() override;

  Handle<Prop> prop;
  int count = 0;  // The bombs that the player had at the start.
};

}  // namespace tg
