/*
 * Loads the grey look from a built-in asset at the first request and afterwards hands out the
 * stored one.
 */
#include "core/panels/material_manager.h"

#include <optional>

#include "engine/assets/builtin.h"
#include "engine/run/run_local.h"

namespace tg {
namespace {

struct Materials {
  // Empty means not loaded yet, which differs from a loaded look whose grey is false.
  std::optional<Material> grayMaterial;
};

}  // namespace

const Material& MaterialManager::GetUIGrayMaterial() {
  if (!RunLocal<Materials>().grayMaterial) InitMaterials();
  return *RunLocal<Materials>().grayMaterial;
}

void MaterialManager::InitMaterials() {
  const Value& data = RequireBuiltin<DataAsset>("Materials/UIGray")->value;
  data.AllowOnly({"grey"});
  RunLocal<Materials>().grayMaterial = Material{data["grey"].AsBool()};
}

}  // namespace tg
