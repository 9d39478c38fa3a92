#pragma once

#include "core/panels/panel_base.h"
#include "engine/routines/routine.h"

namespace tg {

class Image;

// The first screen of a run. Behind it the pools are warmed, one object a frame, so that the first battle builds
// nothing. Its bar climbs one per cent a frame and never gets ahead of that work.
class LoadingPanel final : public PanelBase {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnInit() override;
  void OnShow(const PanelArgs& para) override;
  void OnFirstFrame() override;
  void OnFrame() override;
  Routine WarmPools();
  void Finish();

  Handle<Image> fillImage;
  // Per cent. The target starts at the end, so the bar moves in the first frame, before the warm-up sets it back.
  float finalProgress = 100, currentProgress = 0;
  bool loading = true;
  double startTime = 0;
};

}  // namespace tg
