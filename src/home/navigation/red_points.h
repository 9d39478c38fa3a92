#pragma once

#include "engine/scene/object.h"
#include "home/rewards/daily_offers.h"

namespace tg {

// A dot on a control that has something waiting. While it is enabled it looks once a second, and at once.
class PollingRedPoint : public Component {
 public:
  void Bind(Binder& bind) override;

 protected:
  // Whether the dot is to show.
  virtual bool Check() = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Handle<Object> redPoint;
  int timerId = 0;
};

// For today's sign-in, a finished task, or both.
class CheckinRedPoint final : public PollingRedPoint {
 public:
  void Bind(Binder& bind) override;

  bool needShowTaskRedPoint = false, needShowSignRedPoint = false;

 private:
  bool Check() override;

  bool includeTask = false, includeSign = false;
};

// For today's free diamonds.
class StoreRedPoint final : public PollingRedPoint {
  bool Check() override { return HasFreeDiamondsToday(); }
};

// For today's free spin. Until that is taken its object wobbles, by the Animator beside it.
class TurntableRedPoint final : public PollingRedPoint {
  bool Check() override;
};

}  // namespace tg
