#pragma once

namespace tg {

enum class BulletType {
  玩家子弹,  // The hero's: it hurts monsters.
  怪物子弹,  // A monster's: it hurts the hero.
};

}  // namespace tg
