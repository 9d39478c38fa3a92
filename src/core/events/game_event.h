#pragma once

#include "engine/base/named_enum.h"

namespace tg {

// What the game announces on the EventCenter. Two carry a PropType, the others nothing.
TG_ENUM(GameEvent,
        金币变化,          // The coin balance changed.
        金币增加,          // Coins increased.
        钻石变化,          // The diamond balance changed.
        场上合成状态变化,  // The board's contents changed.
        解锁新角色,        // A new highest unit level.
        更新购买按钮,      // Refresh the buy button.
        更新新手礼包按钮,  // Refresh the gift-pack button.
        禁用道具,          // Disable the props.
        可用道具,          // Enable the props.
        点击道具气泡,      // A prop's tip bubble was tapped (PropType).
        道具数量变化,      // A prop's count changed (PropType).
        增加倒计时宝箱,    // Add a countdown chest.
        切换语言,          // The language was switched.
        去广告成功 = 15    // Ads were removed.
);

}  // namespace tg
