#pragma once

#include "core/resources/resource_manager.h"
#include "engine/scene/component.h"

namespace tg::ResourceFramework {

// Holds one reference to the resource that its object was copied from, and releases it when the object is destroyed.
class AutoUnload final : public Component {
 public:
  IResource* resource = nullptr;

 private:
  void OnDestroy() override {
    if (resource) ResourceManager::instance().Unload(std::exchange(resource, nullptr));
  }
};

}  // namespace tg::ResourceFramework
