/*
 * Shows an announcement by playing its sound and switching its object on. The banner's own
 * animation ends it by calling OnAnimationCompleted, which switches the object off, so no timer is
 * kept here. GameBannerRoot picks one of its four banners by type.
 */
#include "battle/stage/game_banner.h"

#include "core/sound/audio_manager.h"
#include "engine/scene/binder.h"

namespace tg {
namespace {

void Announce(Object& banner, AudioName sound) {
  AudioManager::Play(sound);
  banner.SetActive(false);  // One that is still showing starts over.
  banner.SetActive(true);
}

}  // namespace

// The animation finds the method by this name, so the two have to stay the same.
void GameBanner::Bind(Binder& bind) { bind.Handler("OnAnimationCompleted", &GameBanner::OnAnimationCompleted); }

void GameBannerRoot::Bind(Binder& bind) {
  bind.Field("missionStartBanner", missionStartBanner);
  bind.Field("areaClearedBanner", areaClearedBanner);
  bind.Field("specialEventBanner", specialEventBanner);
  bind.Field("strongEnemiesBanner", strongEnemiesBanner);
}

void GameBannerRoot::ShowBanner(GameBannerType type) {
  switch (type) {
    case GameBannerType::战斗开始:
      return Announce(*missionStartBanner, AudioName::战斗开始);
    case GameBannerType::区域清除:
      return Announce(*areaClearedBanner, AudioName::区域清除);
    case GameBannerType::特殊事件:
      return Announce(*specialEventBanner, AudioName::特殊事件);
    case GameBannerType::Boss来袭:
      return Announce(*strongEnemiesBanner, AudioName::Boss来袭);
  }
}

}  // namespace tg
