#pragma once

#include "engine/base/named_enum.h"
#include "engine/scene/object.h"

namespace tg {

TG_ENUM(GameBannerType,
        战斗开始,  // Battle start.
        区域清除,  // Area cleared.
        特殊事件,  // Special event.
        Boss来袭   // Boss incoming.
);

// An announcement across the field. Its animation plays whenever it is shown and ends by calling it to hide.
class GameBanner final : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnAnimationCompleted() { Self().SetActive(false); }
};

// Shows each of the four banners with its sound.
class GameBannerRoot final : public Component {
 public:
  void Bind(Binder& bind) override;
  void ShowBanner(GameBannerType type);

 private:
  Handle<Object> missionStartBanner, areaClearedBanner, specialEventBanner, strongEnemiesBanner;
};

}  // namespace tg
