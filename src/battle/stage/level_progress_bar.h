#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace tg {

class Image;

// The road through a level: a marker for the start and one for each wave, and the hero's head, which travels to the
// next marker while the hero walks.
class LevelProgressBar final : public Component {
 public:
  void Bind(Binder& bind) override;

  void Init(int waveCount, bool boss);
  void SetCurrentWave(int wave);

 private:
  void OnCreate() override;
  void LayOutMarkers();

  SpritePtr normalSprite, passSprite, bossSprite;
  Handle<Image> progress, arrow;
  std::vector<Handle<Image>> waveImages;  // The start, then the waves.
  int totalWave = 0, currentWave = 0;
  bool haveBoss = false;
  float progressBarWidth = 0;
};

}  // namespace tg
