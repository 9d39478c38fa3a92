#pragma once

#include "battle/units/bullet.h"
#include "engine/scene/template.h"
#include "engine/tweens/tween.h"

namespace tg {

class Hero;

// A rocket: it dips out of the barrel, lights up and turns to wherever its hero aims by then. It hands its turn effect
// back itself, so that template must not recycle on its own.
class PathBullet final : public Bullet {
 public:
  void Bind(Binder& bind) override;
  void Init(BulletType bulletType, const BulletConfigExcelItem& config, Vec2 direction, float repel) override;
  void Recycle() override;
  void SetHero(Hero* shooter);

 private:
  void Turn();

  TemplatePtr turnEffect;
  Tween sequence;
  Handle<Object> effectObj;
  Handle<Hero> hero;
};

}  // namespace tg
