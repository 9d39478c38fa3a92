/*
 * Registers the components that serve the whole game rather than one screen of it, under the names
 * that templates use for them. The groups run through the folders of core, data, platform and
 * services in that order.
 */
#include "app/components.h"
#include "core/panels/button_base.h"
#include "core/panels/sound_manager.h"
#include "core/panels/toast.h"
#include "core/panels/top_menu.h"
#include "core/panels/ui_manager.h"
#include "core/pools/pool.h"
#include "core/pools/pool_manager.h"
#include "core/sound/audio_manager.h"
#include "core/values/color_gradient.h"
#include "core/values/spine_utils.h"
#include "data/config/game_config.h"
#include "engine/scene/registry.h"
#include "platform/debug_console.h"
#include "platform/stand_ins/ad_card.h"
#include "services/ads/ad_placeholders.h"
#include "services/debug/sdk_debug_manager.h"
#include "services/startup/sdk_manager.h"

namespace tg {

void RegisterFrameworkComponents(ComponentRegistry& registry) {
  // The first four groups are core's: panels, pools, sound and values.
  registry.Add<ButtonBase>("ButtonBase");
  registry.Add<SoundManager>("SoundManager");
  registry.Add<Toast>("Toast");
  registry.Add<ToastManager>("ToastManager");
  registry.Add<TopMenu>("TopMenu");
  registry.Add<UIManager>("UIManager");

  registry.Add<Pool>("Pool");
  registry.Add<PoolManager>("PoolManager");

  registry.Add<AudioManager>("AudioManager");

  registry.Add<ColorGradient>("ColorGradient");
  registry.Add<SpineUtils>("SpineUtils");

  registry.Add<GameConfig>("GameConfig");

  // The console is registered without a look at the run mode, so its name resolves in a release
  // run too. The same holds for SDKDebugManager below.
  registry.Add<DebugConsole>("DebugConsole");

  registry.Add<AdCard>("AdCard");

  // Both placeholders belong to services/ads; the header is named after neither.
  registry.Add<TestBanner>("TestBanner");
  registry.Add<TestInsertAdPanel>("TestInsertAdPanel");

  registry.Add<SDKDebugManager>("SDKDebugManager");

  registry.Add<InitAds>("InitAds");
  registry.Add<SDKManager>("SDKManager");
}

}  // namespace tg
