#include "engine/bridge/native_class.h"

#include "engine/run/log.h"
#include "engine/run/run_local.h"

namespace tg {
namespace {

struct NativeClasses {
  std::map<std::string, std::shared_ptr<NativeObject>, std::less<>> byName;
};

template <class Map>
typename Map::mapped_type FindOrWarn(const Map& members, std::string_view holder, std::string_view name) {
  const auto found = members.find(name);
  if (found != members.end()) return found->second;
  Log::Warning("{} has no '{}'", holder, name);
  return {};
}

}  // namespace

NativeObject& DefineNativeClass(const std::string& name) {
  return *(RunLocal<NativeClasses>().byName[name] = std::make_shared<NativeObject>());
}

NativeHandle::NativeHandle(std::string className)
    : name(std::move(className)), object(FindOrWarn(RunLocal<NativeClasses>().byName, "The native side", name)) {}

NativeHandle NativeHandle::Field(std::string_view field) const {
  return {fmt::format("{}.{}", name, field), object ? FindOrWarn(object->fields, name, field) : nullptr};
}

NativeValue NativeHandle::Call(std::string_view method, const NativeArgs& args) const {
  if (!object) return {};
  try {
    if (const auto call = FindOrWarn(object->methods, name, method)) return call(args);
  } catch (const std::exception& error) {
    Log::Warning("{}.{} failed: {}", name, method, error.what());
  }
  return {};
}

}  // namespace tg
