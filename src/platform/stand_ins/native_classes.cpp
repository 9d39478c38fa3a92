/*
 * Fills in, as tables of lambdas, the native classes that are looked up by name. Does wraps an
 * action and Says a fixed text, so that both fit the one method signature. Arguments are taken by
 * position, and std::get throws when one has another type than expected.
 */
#include "platform/stand_ins/native_classes.h"

#include "engine/bridge/native_class.h"
#include "engine/prefs/prefs.h"
#include "engine/run/log.h"
#include "engine/run/random.h"
#include "engine/run/time.h"
#include "platform/stand_ins/journal.h"
#include "services/native/native_platform_base.h"
#include "services/sdk/define.h"

namespace tg {
namespace {

using Action = std::function<void(const NativeArgs&)>;

// For methods with no result: the caller gets a default NativeValue.
auto Does(Action action) {
  return [action](const NativeArgs& args) {
    action(args);
    return NativeValue();
  };
}

auto Says(std::string text) {
  return [text](const NativeArgs&) { return NativeValue(text); };
}

const std::string& TextAt(const NativeArgs& args, std::size_t index) { return std::get<std::string>(args.at(index)); }

// Drawn at the first launch, from a stream of its own so that it does not move the game's.
std::string KeptDeviceId() {
  constexpr std::string_view kKey = "StandInDeviceId";
  if (Prefs::GetString(kKey).empty()) {
    // The shift binds tighter than the xor, so the launch time in milliseconds is mixed in above
    // the low 20 bits of the seed. Launches with the same seed thus get different ids.
    RandomStream random(Run::Current().Setup().seed ^ static_cast<std::int64_t>(Time::UnixNow() * 1000) << 20);
    // Drawn in a statement of its own, because the order of two draws within one call's arguments
    // is not fixed.
    const std::uint64_t first = random.Bits();
    Prefs::SetString(kKey, fmt::format("{:016x}{:016x}", first, random.Bits()));
  }
  return Prefs::GetString(kKey);
}

void DefinePublisherPlug() {
  // The methods hold this journal by address, so they belong to the run in which they were
  // defined.
  Journal* journal = &RunLocal<Journal>();
  auto& methods = DefineNativeClass(Define::AndroidClassName).methods;
  // The second argument must be JSON, as it is written unquoted. Without it the event gets an
  // empty object.
  methods["onNewEvent"] = Does([journal](const NativeArgs& args) {
    journal->RecordJson("publisher", TextAt(args, 0), args.size() > 1 ? TextAt(args, 1) : "{}");
  });
  // This one takes a whole JSON object, while setUserProperty takes a name and a value and builds
  // the object from them.
  methods["flushCurrentUserInfo"] =
      Does([journal](const NativeArgs& args) { journal->RecordJson("publisher", "user_property", TextAt(args, 0)); });
  methods["setUserProperty"] = Does([journal](const NativeArgs& args) {
    journal->Record("publisher", "user_property", {{TextAt(args, 0), TextAt(args, 1)}});
  });
  methods["getOnlineParamByKey"] = Says("");
  methods["getDeviceId"] = [](const NativeArgs&) { return KeptDeviceId(); };
}

void DefineDeviceHelper() {
  auto& methods = DefineNativeClass(Define::DeviceHelperClassName).methods;
  for (const char* unknown : {"GetDeviceManu", "GetDeviceBoard", "GetBuildVersion", "GetCountry", "GetProvider"}) {
    methods[unknown] = Says("");
  }
  methods["GetPhoneBrand"] = Says("Desktop");
  // Fixed when the class is defined, whereas model, tablet and network are asked for at each call.
  methods["GetLanguage"] = Says(Run::Current().Setup().systemLanguage);
  methods["GetPhoneModel"] = [](const NativeArgs&) { return NativePlatformBase().DeviceModel(); };
  methods["IsTablet"] = [](const NativeArgs&) { return NativePlatformBase().IsTablet(); };
  methods["GetNetwork"] = [](const NativeArgs&) { return NativePlatformBase().Network(); };
  methods["DoVibrator"] =
      Does([](const NativeArgs& args) { Log::Info("Vibrate for {} ms", std::get<int>(args.at(0))); });
}

// A phone keeps splash ads away with these two flags. The desktop shows none.
void DefineMainActivity() {
  const auto activity = std::make_shared<NativeObject>();
  for (const char* flag : {"IsPlayingRewardAdOrInsertAd", "IsRemovedSpAd"}) {
    // The flag is captured as a bare pointer, which stays good because it points to a string
    // literal.
    activity->methods[flag] =
        Does([flag](const NativeArgs& args) { Log::Info("{}: {}", flag, std::get<bool>(args.at(0))); });
  }
  DefineNativeClass(Define::ActivityClassName).fields["currentActivity"] = activity;
}

}  // namespace

// Needs a current run, since the definitions use its journal and its setup.
void DefineStandInClasses() {
  DefinePublisherPlug();
  DefineDeviceHelper();
  DefineMainActivity();
}

}  // namespace tg
