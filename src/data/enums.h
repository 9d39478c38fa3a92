#pragma once

#include "engine/base/named_enum.h"

// The enumerations that tables, saved progress and several parts of the game share. Their numbers are stored, so they
// never change. A sheet's `enum` column can name any of them.
namespace tg {

// The number is also the level at which the prop's button unlocks.
TG_ENUM(PropType,
        空,        // None.
        炸弹,      // Bomb.
        医疗包,    // Medical bag.
        能量电池,  // Energy battery.
        击退波     // Repel wave.
);

TG_ENUM(GameState,
        加载,     // Loading.
        主界面,   // Home.
        战斗,     // Battle.
        关卡结算  // Settlement: the level is won, or the hero is dead.
);

TG_ENUM(ShopPage,
        角色页,  // Units.
        道具页   // Props.
);

TG_ENUM(BuyType,
        不可购买,  // Cannot be bought.
        金币,      // Coins.
        钻石       // Diamonds.
);

TG_ENUM(PassesRewardType,
        金币 = 1,  // Coins.
        钻石,      // Diamonds.
        道具       // Props.
);

TG_ENUM(RewardType,
        无,        // None.
        金币,      // Coins.
        少量金币,  // A small amount of coins.
        大量金币,  // A large amount of coins.
        随机金币,  // A random amount of coins.
        钻石,      // Diamonds.
        角色,      // A unit.
        炸弹,      // Bombs.
        医疗包,    // Medical bags.
        能量电池,  // Energy batteries.
        击退波,    // Repel waves.
        随机道具,  // A random prop.
        去广告     // No more ads.
);

TG_ENUM(TaskType,
        无,           // None.
        购买x个角色,  // Buy units.
        合成x次角色,  // Merge units.
        进入x次关卡,  // Enter levels.
        击杀x个敌人,  // Kill enemies.
        使用x次道具,  // Use props.
        观看x次广告,  // Watch videos.
        升级x次天赋   // Buy talents.
);

TG_ENUM(RunMode, Debug, Release);

}  // namespace tg
