/*
 * Animates a placeholder ad and decides when it is over. Begin chooses between countdown and
 * continue button, and then repeated Advance calls move the time on until one gives an outcome.
 * Pose works everything out from the total time, so uneven steps do no harm.
 */
#include "platform/stand_ins/ad_card.h"

#include <algorithm>
#include <cmath>

#include "engine/tweens/ease.h"

namespace tg {

void AdCard::Bind(Binder& bind) {
  bind.Field("bg", bg);
  bind.Field("rays", rays);
  bind.Field("picture", picture);
  bind.Field("countdown", countdown);
  bind.Field("continueButton", continueButton);
  bind.Field("fill", fill);
  bind.Field("secondsText", secondsText);
  bind.Handler("Close", &AdCard::Dismiss);
}

void AdCard::Begin(bool isRewarded) {
  rewarded = isRewarded;
  countdown->SetActive(rewarded);
  continueButton->SetActive(!rewarded);
  Pose();
}

std::optional<AdCard::Outcome> AdCard::Advance(float seconds) {
  if (dismissed) return Outcome::Dismissed;
  elapsed += seconds;
  if (rewarded && elapsed >= kVideoSeconds) return Outcome::Watched;
  Pose();
  return std::nullopt;
}

void AdCard::Pose() {
  const auto time = static_cast<float>(elapsed);
  // Grows from 0.85 to full size in a quarter second, with a slight overshoot.
  bg->SetLocalScale(0.85f + 0.15f * Eased(Ease::OutBack, std::min(time / 0.25f, 1.0f)));
  rays->SetLocalRotation(-18 * time);
  picture->SetLocalRotation(2.5f * std::sin(3 * time));
  if (!rewarded) return;
  fill->fillAmount = time / kVideoSeconds;
  // Rounded up: after 0.9 seconds, 2.1 are left and it reads 3.
  secondsText->SetText(std::to_string(static_cast<int>(std::ceil(kVideoSeconds - time))));
}

}  // namespace tg
