#pragma once

#include "core/singletons/mono_singleton.h"

namespace tg {

// Chooses where assets come from, and gives the resource manager its two steps of every frame.
class ResourceLoaderConfig final : public MonoSingleton<ResourceLoaderConfig> {
 public:
  // While this is set no archive is read and every load gives nothing. The start-up step clears it, and so must a test
  // that loads without one.
  bool IsEditorLoadAsset = true;

 private:
  void OnFrame() override;
  void OnFrameEnd() override;
};

}  // namespace tg
