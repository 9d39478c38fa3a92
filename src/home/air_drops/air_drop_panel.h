#pragma once

#include "core/panels/panel_base.h"
#include "home/air_drops/crate_contents.h"

namespace tg {

// Shows what a crate holds, to be taken for one video. However it closes, the home page then waits for the next crate.
class AirDropPanel : public PanelBase {
 public:
  void Bind(Binder& bind) override;

  void OnClickVideoButton();

 protected:
  virtual void SetRewardCount() {}

  CrateContents contents;
  bool isBigAirDrop = false;

 private:
  void OnShow(const PanelArgs& para) override;
  void OnClose() override;
  const char* Placement() const;

  Handle<Object> rewardRoot;
  std::vector<RewardData> formatRewardDatas;
};

// Fills itself from CrateContents::Big, by the room on the board when it opens.
class BigAirDropPanel final : public AirDropPanel {
  void SetRewardCount() override;
};

// The same from CrateContents::Small.
class SmallAirDropPanel final : public AirDropPanel {
  void SetRewardCount() override;
};

}  // namespace tg
