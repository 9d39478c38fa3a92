#pragma once

#include "engine/base/named_enum.h"

namespace tg {

// Every sound of the game. A member's name is the id of its recipe under content/sounds/.
// clang-format off
TG_ENUM(AudioName,
  关卡内Bgm,            // in-level music
  首页Bgm,              // home music
  购买角色,             // unit bought
  合成,                 // merge
  合成新角色,           // merge into a new unit level
  按钮点击,             // button click
  复活,                 // revive
  失败界面,             // fail screen
  删除,                 // delete
  胜利界面,             // win screen
  倒计时,               // countdown
  领取奖励,             // claim reward
  空投入场,             // air drop arrives
  展示奖励,             // show reward
  加速收益,             // speed-up earnings
  小空投呼喊,           // small air-drop call
  大空投呼喊,           // big air-drop call
  战斗开始,             // battle start
  区域清除,             // area cleared
  Boss来袭,             // boss incoming
  特殊事件,             // special event
  炸弹,                 // bomb
  医疗包,               // medical bag
  击退波,               // repel wave
  能量电池,             // energy battery
  玩家死亡,             // player death
  射击音效1,            // shot 1
  射击音效2,            // shot 2
  射击音效3,            // shot 3
  射击音效4,            // shot 4
  射击音效5,            // shot 5
  射击音效6,            // shot 6
  射击音效7,            // shot 7
  射击音效8,            // shot 8
  射击音效9,            // shot 9
  射击音效10,           // shot 10
  击中音效1_AOE爆炸,    // hit sound 1, area blast
  受击音效,             // hero hit
  金Drossik受击,        // golden enemy hit
  增加金币,             // coins added
  金Drossik死亡,        // golden enemy death
  击中音效2_电视人,     // hit sound 2, beam hero
  击中音效3_Drossik,    // hit sound 3, enemy
  爆大量金币,           // coin burst
  转盘抽奖,             // wheel spin
  射击音效11,           // shot 11
  气球爆炸音效,         // balloon pop
  美女尖叫              // girl scream
);
// clang-format on

}  // namespace tg
