/*
 * Defines a native class whose methods answer, throw or are absent, and checks which value
 * DeviceUtils and NativeController then arrive at and what they log.
 */
#include "engine/prefs/prefs.h"
#include "services/native/device_utils.h"
#include "services/native/native_controller.h"
#include "services/service_test.h"

namespace tg {
namespace {

using NativeTest = RunTest;

TEST_F(NativeTest, TheNativeSideAnswersWhereItCanAndTheEngineWhereItCannot) {
  Restart({.screenSize = {1536, 2048}});
  std::vector<int> vibrations;
  auto& helper = DefineNativeClass(Define::DeviceHelperClassName).methods;
  // The three cases differ: this one answers, GetCountry throws and falls back to "China", and
  // IsTablet is not defined, so the answer comes from the engine with the 1536 by 2048 screen.
  helper["GetNetwork"] = [](const NativeArgs&) { return std::string("notReachable"); };
  helper["GetCountry"] = [](const NativeArgs&) -> NativeValue { throw std::runtime_error("denied"); };
  helper["DoVibrator"] = [&](const NativeArgs& args) { return vibrations.emplace_back(std::get<int>(args.at(0))); };

  EXPECT_FALSE(DeviceUtils::GetIsNetworkConnected());
  EXPECT_EQ(DeviceUtils::GetCountry(), "China");
  EXPECT_TRUE(DeviceUtils::GetIsTablet());
  NativeController::SetIsRemovedSpAd(true);
  // Each failed call has to leave a message: the exception's text, the absent method and the
  // absent class.
  EXPECT_TRUE(TakeLog("denied") && TakeLog("IsTablet") && TakeLog(Define::ActivityClassName));

  NativeController::PlayVibrate(VibrateType::Medium);
  Prefs::SetInt("VibratorEnable", 0);
  NativeController::PlayVibrate(VibrateType::Long);
  // Medium arrives as 100. Long leaves nothing, as the preference was set to 0 before it.
  EXPECT_THAT(vibrations, testing::ElementsAre(100));
}

}  // namespace
}  // namespace tg
