/*
 * Carries out the platform's actions on Android. Vibration goes to the device helper class and the
 * ad states to the current activity, while the review prompt and the device id come from AppReview
 * and ParloController. The handles to both classes are made on first use.
 */
#include "services/native/android_native_platform.h"

#include "services/analytics/parlo_controller.h"
#include "services/native/app_review.h"
#include "services/sdk/define.h"

namespace tg {
namespace {

int Milliseconds(VibrateType type) {
  switch (type) {
    case VibrateType::Short:
      return 30;
    case VibrateType::Medium:
      return 100;
    case VibrateType::Long:
      return 500;
  }
  // Reached only by a value outside the enum. Without a default case, compilers can warn of a new
  // type that lacks a duration.
  return 0;
}

}  // namespace

void AndroidNativePlatform::PlayVibrate(VibrateType type) {
  DeviceHelperClass().Call("DoVibrator", {Milliseconds(type)});
}

void AndroidNativePlatform::SetIsPlayingRewardAdOrInsertAd(bool playing) {
  // The activity is looked up at each call and not kept, so the message goes to the one that is
  // current now.
  ActivityClass().Field("currentActivity").Call("IsPlayingRewardAdOrInsertAd", {playing});
}

void AndroidNativePlatform::SetIsRemovedSpAd(bool removed) {
  ActivityClass().Field("currentActivity").Call("IsRemovedSpAd", {removed});
}

void AndroidNativePlatform::OpenReview() { Launch(WholeRun(), AppReview::RunFlow()); }

std::string AndroidNativePlatform::DeviceId() { return ParloController::GetDeviceId(); }

const NativeHandle& AndroidNativePlatform::DeviceHelperClass() {
  // The reference points into this object's member, so it is valid only as long as the object.
  return deviceHelperClass ? *deviceHelperClass : deviceHelperClass.emplace(Define::DeviceHelperClassName);
}

const NativeHandle& AndroidNativePlatform::ActivityClass() {
  return activityClass ? *activityClass : activityClass.emplace(Define::ActivityClassName);
}

}  // namespace tg
