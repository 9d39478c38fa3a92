/*
 * Checks each path with CanLoad, which sets the resource manager up on first use, so that a path
 * nobody knows ends here and not as an exception further in. Setup hands GetFileUrl over as the
 * way from an archive's name to its file.
 */
#include "core/resources/loader.h"

#include "core/resources/resource_loader_config.h"
#include "core/resources/resource_manager.h"
#include "engine/run/run.h"

namespace tg {
namespace {

using namespace ResourceFramework;

struct LoaderState {
  bool initChannel = false;
};

}  // namespace

void Loader::LoadWithCallback(const std::string& path, const Lifetime& owner, ResourceCallback callback) {
  if (CanLoad(path)) ResourceManager::instance().LoadWithCallback(path, true, owner, std::move(callback));
}

Object* Loader::Instantiate(const std::string& path, Object* parent) {
  IResource* resource = Load(path);
  // The second argument leaves autoUnload off as well, so the copy does not release the reference
  // that Load added.
  return resource ? resource->Instantiate(parent, false) : nullptr;
}

std::string Loader::GetFileUrl(const std::string& archiveName) {
  return Run::Current().Setup().contentDir + ArchiveFolder() + archiveName;
}

IResource* Loader::Load(const std::string& path) {
  return CanLoad(path) ? &ResourceManager::instance().Load(path, false) : nullptr;
}

bool Loader::CanLoad(const std::string& path) {
  // The exchange sets the flag before OnInit runs, so a setup that throws leaves it set.
  if (!std::exchange(RunLocal<LoaderState>().initChannel, true)) OnInit();
  return ResourceManager::instance().ResourceBunldeDic.contains(path) ||
         ResourceLoaderConfig::Instance().IsEditorLoadAsset;
}

void Loader::OnInit() {
  const bool editor = ResourceLoaderConfig::Instance().IsEditorLoadAsset;
  ResourceManager::instance().Initialize(Platform, GetFileUrl, editor, kArchiveOffset);
}

}  // namespace tg
