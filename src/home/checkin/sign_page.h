#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "engine/routines/routine.h"
#include "engine/scene/object.h"
#include "home/checkin/sign_rules.h"

namespace tg {

class CheckinSignRewardRoot;
class Image;
class Text;

// One leaf of the calendar. Its n-th reward is shown by the children "RewardIcon", "RewardCount" and "Lighting", each
// followed by n. Its state is fixed when the page is built, and only its own claim changes it.
class CheckinSignDailyRoot final : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init(int cycleDay, const SignProgress& progress);
  void OnClick();

  std::size_t RewardSlots() const;

 private:
  Object* SlotPart(std::string_view name, std::size_t slot) const;
  void Refresh();
  Routine Deliver();

  SpritePtr todayRootBg, passedDayRootBg, todayDayBg;
  Color mat_Sign_Blue, mat_Sign_Red;  // The label's outline on a day that is received, and on today.
  Handle<Text> Tmp_Day;
  Handle<Image> rootBg, dayBg;
  Handle<Object> mask;
  int day = 0;
  bool isToday = false, isReceived = false;
  std::vector<RewardData> rewardDatas;
};

// The sign-in page: the week that holds today, under the bar of milestones. It builds itself when it is first shown.
class CheckinSignRoot final : public Component {
 public:
  void Bind(Binder& bind) override;
  void Refresh();

 private:
  void OnEnable() override;

  Handle<CheckinSignRewardRoot> rewardRoot;
  bool inited = false;
};

}  // namespace tg
