#pragma once

#include <vector>

#include "data/reward_data.h"
#include "engine/scene/object.h"

namespace tg {

class Image;
class Text;

// The cell that shows one reward: the template Items/RewardItem, 210 by 226.
class RewardItem final : public Component {
 public:
  // Puts one pooled cell for each formatted reward under the root, in place of those it had. The root lays them out.
  static void Fill(Object& root, const std::vector<RewardData>& rewards);
  // Hands the root's cells back to their pool. Call it before the root is destroyed.
  static void Clear(Object& root);

  void Bind(Binder& bind) override;
  void Init(const RewardData& reward);

  RewardData rewardData;

 private:
  Handle<Image> image;
  Handle<Text> desc;
};

}  // namespace tg
