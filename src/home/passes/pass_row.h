#pragma once

#include <functional>

#include "engine/scene/object.h"
#include "home/passes/pass_rules.h"

namespace tg {

class Button;
class Image;
class Text;

// What the rows of both passes show: a stretch of the progress line with the level on it, and a reward on either side.
// It is the template Common/Passes/Row.
class PassRow {
 public:
  // One side. Its objects are named like these fields, with "Free" or "Purchase" at the end.
  struct Track {
    void Bind(Binder& bind, const std::string& side);
    void ShowReward(const PassReward& reward) const;
    void ShowState(bool reached, bool claimed, bool claimable) const;

    Handle<Object> trans_HasGet, Btn_Get;
    Handle<Image> Img_Icon, Img_Mask;
    Handle<Text> tmp_Num;
    Handle<Button> Btn_Mask;
  };

  // `claim` is called by a track's button.
  void Bind(Binder& bind, const std::function<void(bool isPurchase)>& claim);

  const Track& Side(bool isPurchase) const { return isPurchase ? purchase : free; }
  void ShowLevel(int level, bool isLast);
  void ShowReach(bool reached, bool premiumClaimed) const;
  void ShowLine(LineFills fills) const;

  Handle<Object> trans_Progress1, trans_Progress2;
  Handle<Image> Img_Progress1, Img_Progress2;

 private:
  Track free, purchase;
  Handle<Object> trans_ProgressEmpty1, trans_ProgressEmpty2, Trans_ProgressLock, Trans_Light;
  Handle<Text> tmp_Level;
  std::optional<float> firstSegmentHeight;  // As the template has it.
};

}  // namespace tg
