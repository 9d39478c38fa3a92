/*
 * Passes the component's two steps of each frame on to the run's one resource manager.
 */
#include "core/resources/resource_loader_config.h"

#include "core/resources/resource_manager.h"

namespace tg {

using ResourceFramework::ResourceManager;

void ResourceLoaderConfig::OnFrame() { ResourceManager::instance().OnFrame(); }

void ResourceLoaderConfig::OnFrameEnd() { ResourceManager::instance().OnFrameEnd(); }

}  // namespace tg
