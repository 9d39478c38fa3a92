/*
 * Carries analytics calls from C++ to the plug class on the Android side. ParloAndroidPlatform
 * implements the common interface, logs what it was given and passes it on to ParloAndroidSDK,
 * which logs most calls again and makes the native call by method name. All of them go through one
 * handle kept for the run. Calls that ask for a value fall back to an empty string.
 */
#include "services/analytics/parlo_platform.h"

#include "engine/bridge/native_class.h"
#include "engine/run/log.h"
#include "engine/run/run_local.h"
#include "services/sdk/define.h"

namespace tg {
namespace {

// RunLocal is asked by type alone, so this type exists to supply the class name through a default
// constructor.
struct PlugClass : NativeHandle {
  PlugClass() : NativeHandle(Define::AndroidClassName) {}
};

const NativeHandle& Plug() { return RunLocal<PlugClass>(); }

}  // namespace

std::string ParloAndroidPlatform::GetOnlineParamsByKey(const std::string& key) {
  Log::Info("[----打点测试----] GetOnlineParamsByKey：key=[{}] ", key);
  return ParloAndroidSDK::GetOnlineParamsByKey(key);
}

void ParloAndroidPlatform::OnNewEvent(const std::string& eventId, const std::string& json) {
  Log::Info("[----打点测试----]  事件名：eventId=[{}]      属性=[{}]", eventId, json);
  ParloAndroidSDK::OnNewEvent(eventId, json);
}

void ParloAndroidPlatform::SetUserProperty(const std::string& key, const std::string& value) {
  Log::Info("[----打点测试----]  SetUserProperty:key=[{}] value=[{}]", key, value);
  ParloAndroidSDK::SetUserProperty(key, value);
}

void ParloAndroidPlatform::FlushCurrentUserInfo(const std::string& json) {
  Log::Info("[----打点测试----]  FlushCurrentUserInfo:json=[{}]", json);
  ParloAndroidSDK::FlushCurrentUserInfo(json);
}

std::string ParloAndroidPlatform::GetDeviceId() {
  // Logs that the id was asked for, but not the id.
  Log::Info("[----打点测试----]  GetDeviceId");
  return ParloAndroidSDK::GetDeviceId();
}

std::string ParloAndroidSDK::GetOnlineParamsByKey(const std::string& key) {
  Log::Info("AndroidCall_GetOnlineParamsByKey");
  // The native name has "Param" in the singular, unlike the C++ one. Native names are plain
  // strings that the compiler cannot check, so renaming a method here must leave them alone.
  return Plug().Ask<std::string>("getOnlineParamByKey", {key}).value_or("");
}

void ParloAndroidSDK::OnNewEvent(const std::string& eventId, const std::string& json) {
  Log::Info("AndroidCall_OnNewEvent(eventId:{},jsonProperties:{})", eventId, json);
  Plug().Call("onNewEvent", {eventId, json});
}

// Uses the same native name as the overload above, with one argument instead of two.
void ParloAndroidSDK::OnNewEvent(const std::string& eventId) {
  Log::Info("AndroidCall_OnNewEvent(eventId:{})", eventId);
  Plug().Call("onNewEvent", {eventId});
}

void ParloAndroidSDK::SetUserProperty(const std::string& key, const std::string& value) {
  Log::Info("AndroidCall_SetUserProperty(key:{},value:{})", key, value);
  Plug().Call("setUserProperty", {key, value});
}

void ParloAndroidSDK::FlushCurrentUserInfo(const std::string& json) {
  Log::Info("AndroidCall_FlushCurrentUserInfo(jsonProperties:{})", json);
  Plug().Call("flushCurrentUserInfo", {json});
}

// An empty result means that the native side gave no answer, so callers must be ready for one.
std::string ParloAndroidSDK::GetDeviceId() { return Plug().Ask<std::string>("getDeviceId").value_or(""); }

}  // namespace tg
