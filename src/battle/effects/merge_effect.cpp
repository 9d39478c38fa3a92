/*
 * Lets named animation events drive pooled effects: Bind ties the names to methods, and the
 * Recycle event hands the object back.
 */
#include "battle/effects/merge_effect.h"

#include "core/pools/pool_manager.h"
#include "core/resources/resource_loader.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"

namespace tg {

void MergeEffect::Bind(Binder& bind) {
  bind.Handler("ShowNewImage", &MergeEffect::ShowNewImage);
  bind.Handler("Recycle", &MergeEffect::Recycle);
}

void MergeEffect::Init(int level, float itemScale) {
  // Left from the last use, it would run for the wrong merge.
  showNewImageAction = nullptr;
  for (const char* name : {"LeftImage", "RightImage"}) {
    Image& head = Self().Child(name).Require<Image>();
    head.sprite = ResourceLoader::LoadHeroHeaderByLevel(level);
    // Comes after the sprite is set, since the natural size is that of the sprite.
    head.SetNaturalSize();
    head.Self().SetLocalScale(itemScale);
  }
}

void MergeEffect::ShowNewImage() {
  if (showNewImageAction) showNewImageAction();
}

void MergeEffect::Recycle() { PoolManager::Instance().Despawn(Self()); }

void BuyEffect::Bind(Binder& bind) { bind.Handler("Recycle", &BuyEffect::Recycle); }

void BuyEffect::Recycle() { PoolManager::Instance().Despawn(Self()); }

}  // namespace tg
