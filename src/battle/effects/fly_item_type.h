#pragma once

namespace tg {

// How a coin or a diamond springs out before it flies to its bar.
enum class FlyItemType {
  单个,  // On its own: it hops.
  多个,  // One of many: it bursts out.
};

}  // namespace tg
