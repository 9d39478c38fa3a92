#pragma once

#include "engine/render/drawable.h"

namespace tg {

// A look for images and texts. A default one is their ordinary look.
struct Material {
  void ApplyTo(Drawable& drawable) const { drawable.grey = grey; }

  bool grey = false;
};

// Keeps the look of greyed controls, which it loads from the built-in resources at first use.
class MaterialManager {
 public:
  static const Material& GetUIGrayMaterial();
  static void InitMaterials();
};

}  // namespace tg
