/*
 * Answers each lookup with null, whatever path is asked for.
 */
#include "engine/assets/asset.h"

namespace tg {

AssetPtr<Asset> FindAsset(const std::string&) { return nullptr; }

}  // namespace tg
