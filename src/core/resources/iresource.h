#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/base/math.h"
#include "engine/run/lifetime.h"

namespace tg {
class Object;
}

namespace tg::ResourceFramework {

// One loaded path, as its users see it. It may be used for as long as they hold a reference to it.
class IResource {
 public:
  virtual ~IResource() = default;

  virtual const std::string& Url() const = 0;
  // Finishes a background load first, if need be.
  virtual AssetPtr<Asset> GetAsset() = 0;
  template <class T>
  AssetPtr<T> GetAsset() {
    return std::dynamic_pointer_cast<const T>(GetAsset());
  }

  // Each copies the asset if it is a template, and gives null otherwise. With `autoUnload` the copy takes over the
  // caller's reference, and releases it when it is destroyed.
  virtual Object* Instantiate(bool autoUnload = false) = 0;
  virtual Object* Instantiate(Vec3 position, float rotation, bool autoUnload = false) = 0;
  virtual Object* Instantiate(Object* parent, bool instantiateInWorldSpace, bool autoUnload = false) = 0;
};

using ResourceCallback = std::function<void(IResource&)>;

}  // namespace tg::ResourceFramework
