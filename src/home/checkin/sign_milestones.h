#pragma once

#include <vector>

#include "data/reward_data.h"
#include "engine/scene/object.h"

namespace tg {

class Image;

// A gift for having signed so many days of the cycle. It needs no tap: once reached, its next refresh claims it.
class CheckinSignRewardItem final : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init();
  void Refresh();

  int day = 0;

 private:
  Handle<Object> receivedRoot;
  std::vector<RewardData> rewardDatas;
};

// The bar of the whole cycle, with the milestones below it in the tree.
class CheckinSignRewardRoot final : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init();
  void Refresh();

 private:
  Handle<Image> fill;
};

}  // namespace tg
