/*
 * Writes the time left on every frame of a speed-up, then puts the offer's label back once; until
 * a countdown has been seen, the label keeps the text it already had.
 */
#include "home/navigation/speed_up_button.h"

#include "core/values/number_utils.h"
#include "data/local_data.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"

namespace tg {

void SpeedUpButton::Bind(Binder& bind) {
  bind.Field("descText", descText);
  bind.Field("isSpeedUp", isSpeedUp);
}

void SpeedUpButton::OnFrame() {
  if (const int seconds = LocalData::SpeedUpTime(); seconds > 0) {
    needUpdate = true;
    descText->SetText(NumberUtils::GetMinuteBySecond(seconds));
  } else if (needUpdate) {
    needUpdate = false;
    isSpeedUp ? descText->SetTerm("8") : descText->SetText("+200S");
  }
}

}  // namespace tg
