#pragma once

#include "engine/scene/component.h"

namespace tg {

// Marks a skeleton's object; it has no behaviour.
class SpineUtils final : public Component {};

}  // namespace tg
