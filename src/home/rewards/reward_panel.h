#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/panels/panel_base.h"
#include "data/reward_data.h"
#include "engine/scene/object.h"

namespace tg {

class Image;
class Text;

enum class RewardButtonType {
  领取,           // Claim.
  广告领取,       // Claim for a video, or close.
  领取加广告领取  // Claim, or claim more for a video.
};

// What RewardPanel is opened with.
struct RewardPanelData {
  std::vector<RewardData> rewardDatas;
  std::string titleDesc;  // Already translated. Empty is "Rewards".
  RewardButtonType buttonType = RewardButtonType::领取;
  int videoRewardRatio = 1;
  std::string source;  // The video's placement.
};

// The popup that shows a list of rewards and grants it; reward_offers.h has the usual ways to open it. What can be
// claimed without a video is never lost: it is journalled while it shows, and granted at once if another list takes
// its place.
class RewardPanel final : public PanelBase {
 public:
  void Bind(Binder& bind) override;

  void OnClickReceiveButton();
  void OnClickVideoButton();

 private:
  // One showing. A video that was started for it holds on to it.
  struct Offer : RewardPanelData {
    bool Claimable() const { return buttonType != RewardButtonType::广告领取; }
    // Grants what is still missing to that multiple of the list.
    void Grant(int ratio);

    std::vector<RewardData> formatRewardDatas;
    int grantedRatio = 0;
  };

  void OnShow(const PanelArgs& para) override;
  void OnClose() override;
  void SettleOffer();
  void ShowButtons();
  void ShowRewards();
  void ShowSingle(const RewardData& reward);

  Handle<Object> bg, singleRewardRoot, singleRewardLight, fewRewardRoot, receiveButton, videoButton, closeButton;
  Handle<Text> titleText, singleRewardDesc;
  Handle<Image> singleRewardImage;
  std::shared_ptr<Offer> offer;
};

}  // namespace tg
