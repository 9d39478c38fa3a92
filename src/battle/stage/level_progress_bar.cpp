/*
 * Lays out one marker per wave along the bar and moves the hero's head and the fill from marker to
 * marker. Init has to come before the wave changes, because it sets `totalWave`, by which the fill
 * is divided, and places the markers that the head aims for.
 */
#include "battle/stage/level_progress_bar.h"

#include "core/resources/resource_loader.h"
#include "data/game_constant.h"
#include "data/local_data.h"
#include "engine/scene/binder.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"

namespace tg {

void LevelProgressBar::Bind(Binder& bind) {
  bind.Field("normalSprite", normalSprite);
  bind.Field("passSprite", passSprite);
  bind.Field("bossSprite", bossSprite);
  bind.Field("progress", progress);
  bind.Field("waveImages", waveImages);
  bind.Field("arrow", arrow);
}

void LevelProgressBar::OnCreate() { progressBarWidth = Self().Size().x; }

void LevelProgressBar::Init(int waveCount, bool boss) {
  totalWave = waveCount;
  haveBoss = boss;
  arrow->sprite = ResourceLoader::LoadHeroHeaderByLevel(LocalData::MergeLevel());
  LayOutMarkers();
  SetCurrentWave(0);
}

void LevelProgressBar::LayOutMarkers() {
  // Marker 0 is the start and stays where it is. Markers beyond the level's waves are hidden.
  for (int wave = 1; wave < std::ssize(waveImages); ++wave) {
    Image& marker = *waveImages[wave];
    marker.Self().SetActive(wave <= totalWave);
    if (wave > totalWave) continue;
    const bool isBoss = haveBoss && wave == totalWave;
    marker.sprite = isBoss ? bossSprite : normalSprite;
    marker.SetNaturalSize();
    marker.Self().SetLocalScale(isBoss ? 1.2f : 1);
    // Places are measured from the bar's middle. With 5 waves on a width of 400, wave 1 stands at
    // 400 * (0.2 - 0.5) = -120 and wave 5 at 200, the right end. Without the cast the division
    // would drop the fraction.
    marker.Self().SetLocalPosition(Vec2(progressBarWidth * (static_cast<float>(wave) / totalWave - 0.5f), 0));
  }
}

void LevelProgressBar::SetCurrentWave(int wave) {
  currentWave = wave;
  // Only the waves before this one count as passed: wave 3 marks 1 and 2.
  for (int passed = 1; passed < wave; ++passed) waveImages[passed]->sprite = passSprite;
  const float x = waveImages.at(wave)->Self().LocalPosition().x;
  // The start is set at once, without a tween.
  if (wave == 0) {
    arrow->Self().SetLocalX(x);
    progress->fillAmount = 0;
    return;
  }
  tween::MoveX(arrow->Self(), x, GameConstant::PlayerMoveTime).With(Ease::Linear);
  tween::FillTo(*progress, static_cast<float>(wave) / totalWave, GameConstant::PlayerMoveTime).With(Ease::Linear);
}

}  // namespace tg
