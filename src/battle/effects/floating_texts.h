#pragma once

#include "core/values/big_int.h"
#include "data/enums.h"
#include "engine/base/color.h"
#include "engine/scene/object.h"

// Amounts that float away and then return to their pools.
namespace tg {

class CanvasGroup;
class Image;
class Text;

// What a hit took from a monster. It rises from above the hit, swells, shrinks and fades, all in half a second.
class DamageNumber final : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init(const BigInt& damage, bool isCrit);

 private:
  Color normalMaterial, critMaterial;  // The colours of the type.
  Handle<Text> text;
};

// "+12.3k" beside a coin or a diamond, in the interface.
class FlyTextItem final : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init(RewardType rewardType, const BigInt& count, float time);

 private:
  Handle<Image> icon;
  Handle<Text> text;
  Handle<CanvasGroup> canvasGroup;
};

}  // namespace tg
