#include "battle/effects/floating_texts.h"

#include "battle/effects/fly_items.h"
#include "battle/effects/label_places.h"
#include "battle/stage/screen_fit.h"
#include "core/pools/pool_manager.h"
#include "core/values/number_utils.h"
#include "data/game_constant.h"
#include "engine/run/run_local.h"
#include "engine/run/time.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace tg {
namespace {

constexpr float kSwell = 2;
constexpr float kGap = 24;  // Between numbers side by side, in the type's pixels.
// A number's path ends far above and behind its monster.
constexpr Vec2 kBackToMonster{-1.2f, -2.5f};

// The top right corner of the field that is in view and below the wave bar. A number that starts out of view stays
// there.
Vec2 OpenCorner(float startX) {
  constexpr float kBarsHeight = 372;
  const float right = GameConstant::GameScreenWidth() / 2;
  return {startX > right + 1 ? INFINITY : right,
          ScreenFit::kViewBottom + (GameConstant::ScreenHeight() - kBarsHeight) / kPixelsPerUnit};
}

}  // namespace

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

  const Vec2 goal = Vec2(Self().LocalPosition()) + Vec2(2, 3);
  const Vec2 size = Vec2(text->PreferredSize().x + kGap, text->fontSize) * text->Self().LocalScale().x * kSwell;
  const Vec2 place = RunLocal<LabelPlaces>().Take(goal + kBackToMonster, size / kPixelsPerUnit,
                                                  OpenCorner(Self().LocalPosition().x), Time::Now(), 0.4f);
  Object& figure = *text->Self().Parent();
  figure.SetLocalPosition(place - goal);
  figure.SetLocalScale(1);

  tween::MoveTo(Self(), goal, 0.5f).With(Ease::OutQuart);
  tween::Sequence(Self())
      .Append(tween::ScaleTo(figure, kSwell, 0.1f))
      .Wait(0.2f)
      .Append(tween::ScaleTo(figure, 0, 0.2f));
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
  canvasGroup->SetAlpha(1);
  tween::FadeTo(*canvasGroup, 0, time * 2 / 3).With(Ease::InExpo).After(time / 3);
  tween::MoveY(Self(), Self().LocalPosition().y + 100, time).With(Ease::InQuad).Then([this] {
    PoolManager::Instance().Despawn(Self());
  });
}

}  // namespace tg
