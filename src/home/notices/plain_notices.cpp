/*
 * Pops the limit notices in, and closes the offline notice once the network is back while game
 * time stands still.
 */
#include "home/notices/plain_notices.h"

#include "core/panels/pop_in.h"
#include "engine/run/time.h"
#include "services/native/device_utils.h"

namespace tg {

void LimitPanel::OnShow(const PanelArgs& /*para*/) { PopIn(Self().Child("Bg"), 0.233f); }

void UnlinePanel::OnFrame() {
  if (Time::Scale() == 0 && DeviceUtils::GetIsNetworkConnected()) Close();
}

}  // namespace tg
