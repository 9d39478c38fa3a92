#pragma once

#include <vector>

#include "core/panels/panel_base.h"
#include "engine/routines/routine.h"

namespace tg {

class ScrollView;
class Text;

// The bottom bar's page of daily gifts: free diamonds, and the way to the lucky wheel. It looks at the date when it is
// shown, not while it stays open.
class StorePanel final : public PanelBase {
 public:
  void Bind(Binder& bind) override;

  void OnClickTurntable();
  void OnBuyFreeDiamond();

 private:
  void OnInit() override;
  void OnShow(const PanelArgs& para) override;
  void FitScreen();
  void UpdateTurntableButton();
  void UpdateFreeButton();
  Routine ShowIcons();

  Handle<ScrollView> scrollView;
  Handle<Object> turntableButton, freeButton, claimedNote;
  Handle<Text> freeAmountText;
  Handle<Object> prizeRoot;  // The cells of the little wheel on the card.
  std::vector<Handle<Object>> obj_AnimArr;
};

}  // namespace tg
