/*
 * Starts a handful of overlapping tweens in Init and leaves them to run. The callback of one that
 * ends with the rest hands the object back to the pool, so the timings must stay in step: a longer
 * tween would outlast its object's turn.
 */
#include "battle/effects/floating_texts.h"

#include "battle/effects/fly_items.h"
#include "core/pools/pool_manager.h"
#include "core/values/number_utils.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace tg {

void DamageNumber::Bind(Binder& bind) {
  bind.Field("normalMaterial", normalMaterial);
  bind.Field("critMaterial", critMaterial);
  bind.Field("text", text);
}

void DamageNumber::Init(const BigInt& damage, bool isCrit) {
  constexpr float kPixelsPerPoint = 8;
  text->color = isCrit ? critMaterial : normalMaterial;
  text->fontSize = (isCrit ? 10 : 7) * kPixelsPerPoint;
  text->SetText(NumberUtils::BigIntegerToShowString(damage));

  tween::MoveTo(Self(), Vec2(Self().LocalPosition()) + Vec2(2, 3), 0.5f).With(Ease::OutQuart);
  // 0.1 to swell, 0.2 to hold and 0.2 to shrink make 0.5, like the move. The fade starts at 0.3
  // and also ends at 0.5.
  tween::Sequence(Self()).Append(tween::ScaleTo(Self(), 2, 0.1f)).Wait(0.2f).Append(tween::ScaleTo(Self(), 0, 0.2f));
  tween::FadeTo(*text, 0, 0.2f).After(0.3f).Then([this] { PoolManager::Instance().Despawn(Self()); });
}

void FlyTextItem::Bind(Binder& bind) {
  bind.Field("icon", icon);
  bind.Field("text", text);
  bind.Field("canvasGroup", canvasGroup);
}

void FlyTextItem::Init(RewardType rewardType, const BigInt& count, float time) {
  if (const SpritePtr sprite = CurrencyIcon(rewardType)) {
    icon->sprite = sprite;
    text->SetText("+" +
                  (rewardType == RewardType::钻石 ? count.ToString() : NumberUtils::BigIntegerToShowString(count)));
  }
  // The last run faded the group to 0.
  canvasGroup->SetAlpha(1);
  // With a time of 1.5 it waits for 0.5 and fades for 1, ending together with the rise.
  tween::FadeTo(*canvasGroup, 0, time * 2 / 3).With(Ease::InExpo).After(time / 3);
  tween::MoveY(Self(), Self().LocalPosition().y + 100, time).With(Ease::InQuad).Then([this] {
    PoolManager::Instance().Despawn(Self());
  });
}

}  // namespace tg
