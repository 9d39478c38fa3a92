#pragma once

#include "engine/ui/scroll_view.h"

namespace tg {

// A scroll view that tells when a drag begins.
class TalentScrollRect final : public ScrollView {
 public:
  void OnBeginDrag(const PointerEvent& event) override {
    ScrollView::OnBeginDrag(event);
    if (beginDragCallBack) beginDragCallBack();
  }

  Callback beginDragCallBack;
};

}  // namespace tg
