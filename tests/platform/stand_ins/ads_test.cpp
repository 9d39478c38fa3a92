#include <thread>

#include "core/sound/audio_manager.h"
#include "data/local_data.h"
#include "engine/run/time.h"
#include "engine/ui/canvas.h"
#include "platform/audio/mixer.h"
#include "platform/stand_ins/callback_thread.h"
#include "platform/stand_ins/stand_in_ads.h"
#include "platform/stand_ins/stand_in_test.h"
#include "services/ads/ads_controller.h"
#include "services/sdk_local_data.h"

namespace tg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The SDK calls back on another thread, as it does in a window. These tests are what the thread sanitizer runs.
class AdsTest : public StandInTest {
 protected:
  // The callback thread runs before the services start, so it is there for whatever they ask of
  // the SDK. The wait and Settle see to it that a test begins with the start-up behind it.
  AdsTest() {
    Prepare();
    RunLocal<CallbackThread>().Start();
    StartServices();
    Wait(2.1f);
    Settle();
  }

  static StandInAds& Sdk() { return dynamic_cast<StandInAds&>(RunLocal<MediationSdk>()); }
  // Ads are roots of the scene, found by name; null means that none is up.
  static Object* Shown(std::string_view name) {
    const auto& roots = Scene::Current().Roots();
    const auto found = std::ranges::find(roots, name, &Object::name);
    return found == roots.end() ? nullptr : *found;
  }
  // Taps the real button at its place on the screen. The card must be up, since the lookup is not
  // checked for null.
  static void CloseCard() { TapAt(ScreenBounds(*Shown("AdCard")->FindBelow("CloseButton")).Center()); }
  static std::size_t Toasts() { return Scene::Current().FindAll<Toast>().size(); }

  // Plays frames that take no time until the other thread has said all it has to say, and the game has answered. The
  // flag is relaxed so that it orders nothing between the threads, which would hide races from the sanitizer.
  void Settle() {
    // A notice can make the game call the SDK again, which leads to another notice. Each round
    // covers one such exchange, so four cover a short chain of them.
    for (int round = 0; round < 4; ++round) {
      CurrentRun().Step(0);
      // Shared, as both this loop and the posted function use the flag, and either may be the last
      // to do so.
      const auto done = std::make_shared<std::atomic<bool>>();
      // The thread works through its posts in order, so the flag is set only after all that was
      // posted before it. Meanwhile the game goes on playing frames, to hear the notices.
      RunLocal<CallbackThread>().Post([done] { done->store(true, std::memory_order_relaxed); });
      while (!done->load(std::memory_order_relaxed)) CurrentRun().Step(0);
    }
  }
  // Lets game time pass, but only once the game has heard what the other thread still had to say: a notice that came
  // in late would start its timers late.
  void Pass(float seconds) {
    Settle();
    Wait(seconds);
    Settle();
  }
  void Request(const Lifetime& owner = WholeRun()) {
    AdsController::PlayRewardAd(
        owner,
        [this] {
          // Rewards must be handed over on the game's thread; the plain counter relies on that.
          EXPECT_EQ(std::this_thread::get_id(), mainThread);
          ++rewards;
        },
        "here");
    Settle();
  }
  // The funnel's events since the last call.
  std::vector<std::string> Funnel() {
    std::vector<std::string> names;
    for (const auto& line : TakeJournal()) {
      // Only the ad events carry a video_name; this leaves out user properties, app events and
      // revenue.
      if (line["params"].contains("video_name")) names.push_back(line["event"]);
    }
    return names;
  }

  const std::thread::id mainThread = std::this_thread::get_id();
  int rewards = 0;
};

TEST_F(AdsTest, AWatchedVideoSuspendsTheGameAndThenRewardsOnce) {
  // The comma is a decimal mark here: 12.5 for a thousand showings is the 0.0125 expected below
  // for one.
  Sdk().ecpm = "$12,5";
  TakeJournal();
  Request();
  const double stoppedAt = Time::Now();
  Pass(2.9f);
  // A request during a video must go unheard: below there is one reward and a single video_click.
  Request();
  EXPECT_TRUE(Shown("AdCard") && !CurrentRun().Focused());
  // The game's clock has stood still although 2.9 seconds of frames were played.
  EXPECT_EQ(Time::Now(), stoppedAt);
  EXPECT_EQ(rewards, 0);

  // This brings the total to 3.1 seconds, just past the video's length, and the card closes by
  // itself.
  Pass(0.2f);
  EXPECT_TRUE(!Shown("AdCard") && CurrentRun().Focused());
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(SDKLocalData::RewardAdShowedCount(), 1);
  EXPECT_EQ(LocalData::GetTaskProgressCountByType(TaskType::观看x次广告), 1);
  std::vector<std::string> events;
  std::map<std::string, nlohmann::ordered_json> params;
  // The list keeps the order of the events, the map their parameters by name.
  for (const auto& line : TakeJournal()) params[events.emplace_back(line["event"])] = line["params"];
  EXPECT_THAT(events, ElementsAre("video_click", "video_play", "user_property", "app_run", "app_background",
                                  "app_foreground", "ads_revenue", "ad_impression", "Ad_Impression_Revenue",
                                  "Total_Ads_Revenue_001", "impression", "video_success", "video_fail"));
  EXPECT_EQ(params["app_background"]["mode_name"], "ad");
  EXPECT_EQ(params["ads_revenue"]["revenue"], 0.0125);
  EXPECT_EQ(params["ads_revenue"]["adzcode"], "RewardVideo");

  Request();
  EXPECT_THAT(Funnel(), IsEmpty()) << "a request right after the close";
  // Requests are heard again after a short pause, which 0.6 seconds outlasts.
  Pass(0.6f);
  Request();
  EXPECT_TRUE(Shown("AdCard"));
}

TEST_F(AdsTest, OneVideoCanFollowAnotherWhileGameTimeStands) {
  // With the scale at 0, the video's length and the pause after it must both run on unscaled time,
  // or the second round would get no reward.
  Time::SetScale(0);
  for (const int count : {1, 2}) {
    Request();
    Pass(3.1f);
    EXPECT_EQ(rewards, count);
    Pass(0.6f);
  }
}

TEST_F(AdsTest, MusicAndEffectsAreSilentBehindTheCardAndGoOnAfterIt) {
  // Every clip is a long, even hum.
  struct Speaker : AudioDevice {
    void Prepare(const SoundClip&) override {}
    std::unique_ptr<AudioVoice> Start(const SoundClip&, const VoiceSetup& setup) override {
      // One second of sound: kSampleRate frames of two samples each, all of them 1000. An even
      // level makes any change in volume show in a single sample.
      return mixer.Start(Recording::Of(Recording::Samples(2 * Recording::kSampleRate, 1000)), setup);
    }
    int Level() {
      // 1024 frames give a ramp time to finish; the last sample is the level it settles at.
      std::vector<std::int16_t> output(2048);
      mixer.Mix(output);
      return output.back();
    }
    Mixer mixer;
  };
  const auto speaker = std::make_shared<Speaker>();
  Provide<AudioDevice>(speaker);
  Object::Create("Audio").Add<AudioManager>();
  AudioManager::PlayMusic(AudioName::首页Bgm);
  Pass(3);
  const Handle<AudioObject> effect = AudioManager::Play(AudioName::展示奖励);
  const int level = speaker->Level();
  ASSERT_GT(level, 0);

  Request();
  Pass(2.9f);
  EXPECT_EQ(speaker->Level(), 0);
  Pass(0.2f);
  // The effect lasts one second but the card was up for three, so it can only be alive if it was
  // paused and not just muted.
  EXPECT_TRUE(effect);
  EXPECT_EQ(speaker->Level(), level);
}

TEST_F(AdsTest, NoRewardForClosingEarlyOrAFailedShowAndNeitherBlocksTheNextVideo) {
  Request();
  Pass(1);
  // One second in, the video is not yet over, so closing it forfeits the reward.
  CloseCard();
  Pass(0.1f);
  EXPECT_THAT(Funnel(), ElementsAre("video_click", "video_play", "video_fail"));

  Pass(0.6f);
  Sdk().failsToShow = true;
  Request();
  EXPECT_THAT(Funnel(), ElementsAre("video_click", "video_play", "video_fail"));
  // Neither number can be negative, so a sum of 0 means that both are 0.
  EXPECT_EQ(rewards + SDKLocalData::RewardAdShowedCount(), 0);

  Pass(0.6f);
  Sdk().failsToShow = false;
  Request();
  Pass(3.1f);
  EXPECT_EQ(rewards, 1);
}

TEST_F(AdsTest, WithoutAVideoThePlayerIsToldAndMustWaitTwoSeconds) {
  Sdk().fills = false;
  Request();
  EXPECT_THAT(Funnel(), ElementsAre("video_click", "video_noAds"));
  EXPECT_EQ(Toasts(), 1u);

  // There is a video again, but the wait that began with the failed request still holds, so the
  // player gets a second toast and no ad.
  Sdk().fills = true;
  Request();
  EXPECT_EQ(Toasts(), 2u);
  Pass(1.9f);
  Request();
  // Covers the last two requests, as the journal was last read before them.
  EXPECT_THAT(Funnel(), IsEmpty());
  Pass(0.2f);
  Request();
  EXPECT_TRUE(Shown("AdCard"));
}

TEST_F(AdsTest, WithAdsOffTheRewardComesInALaterFrameToAnOwnerThatStillLives) {
  GameConfig::Instance().haveAd = false;
  AdsController::PlayRewardAd(
      WholeRun(), [&] { ++rewards; }, "here");
  // The reward must not come from within the call itself, so that callers are not re-entered.
  EXPECT_EQ(rewards, 0);
  Step();
  EXPECT_EQ(rewards, 1);
  EXPECT_THAT(Funnel(), ElementsAre("video_click", "video_success", "video_fail"));

  // A default Lifetime belongs to nobody alive, so the reward is dropped and the count stays at 1.
  AdsController::PlayRewardAd(
      Lifetime(), [&] { ++rewards; }, "here");
  Step();
  EXPECT_EQ(rewards, 1);
}

TEST_F(AdsTest, AnInterstitialNeedsEveryRuleAndStaysUntilItIsClosed) {
  // Each rule is switched off alone and then on again, so every refusal is down to that one rule.
  // Refused this way, a request gets no further than insert_all.
  const std::function<void(bool)> rules[] = {
      [&](bool open) { facts->level = open ? 2 : 1; },
      [](bool open) { GameConfig::Instance().haveAd = open; },
      [](bool open) { SDKLocalData::SetIsRemovedAds(!open); },
      AdsController::SetInsertAdSwitch,
  };
  for (const auto& rule : rules) {
    rule(false);
    EXPECT_FALSE(AdsController::PlayInsertAd("here"));
    EXPECT_THAT(Funnel(), ElementsAre("insert_all"));
    rule(true);
  }
  Sdk().fills = false;
  EXPECT_FALSE(AdsController::PlayInsertAd("here"));
  // With all rules met and no ad to be had, the request passes the selection and ends in
  // insert_nonet.
  EXPECT_THAT(Funnel(), ElementsAre("insert_all", "insert_select", "insert_nonet"));

  Sdk().fills = true;
  AdsController::Init();
  for (const int count : {1, 2}) {
    EXPECT_TRUE(AdsController::PlayInsertAd("here"));
    // Longer than the three seconds after which a rewarded video closes by itself; an interstitial
    // must still be there.
    Pass(5);
    ASSERT_TRUE(Shown("AdCard"));
    CloseCard();
    Settle();
    Pass(0.6f);
    EXPECT_THAT(Funnel(), ElementsAre("insert_all", "insert_select", "insert_show"));
    EXPECT_EQ(SDKLocalData::IntsertAdShowedCount(), count);
    EXPECT_FALSE(AdsController::GetIsPlayingRewardAdOrInsertAd());
  }
}

TEST_F(AdsTest, AnInterstitialThatFailsToShowEndsItsTurnButIsNotCounted) {
  // Rewarded videos and interstitials count together: four of the one and one of the other reach
  // video_count_5. The failed show must not be the fifth.
  SDKLocalData::SetRewardAdShowedCount(4);
  Sdk().failsToShow = true;
  EXPECT_TRUE(AdsController::PlayInsertAd("here"));
  Pass(0.6f);
  EXPECT_FALSE(AdsController::GetIsPlayingRewardAdOrInsertAd());
  EXPECT_EQ(SDKLocalData::IntsertAdShowedCount(), 0);
  const auto journal = TakeJournal();
  EXPECT_FALSE(std::ranges::any_of(journal, [](const auto& line) { return line["event"] == "video_count_5"; }));

  Sdk().failsToShow = false;
  EXPECT_TRUE(AdsController::PlayInsertAd("here"));
  Pass(0.1f);
  CloseCard();
  Pass(0.6f);
  EXPECT_EQ(SDKLocalData::IntsertAdShowedCount(), 1);
  const auto after = TakeJournal();
  EXPECT_TRUE(std::ranges::any_of(after, [](const auto& line) { return line["event"] == "video_count_5"; }));
}

TEST_F(AdsTest, TheBannerShowsOnlyOnceAskedForAndNeverAfterAdsAreRemoved) {
  // The fixture has started everything, yet no one has asked for a banner.
  EXPECT_FALSE(Shown("AdBanner"));

  Prepare();
  RunLocal<CallbackThread>().Start();
  StartServices();
  // Asked for before a single frame has run since the services started, so the request must be
  // kept until the SDK can meet it.
  AdsController::ShowBanner();
  Settle();
  EXPECT_TRUE(Shown("AdBanner"));

  SDKLocalData::SetIsRemovedAds(true);
  // The banner is hidden first, so what is checked is that asking again does not bring it back.
  AdsController::HideBanner();
  AdsController::ShowBanner();
  Settle();
  EXPECT_FALSE(Shown("AdBanner"));
}

TEST_F(AdsTest, TheRunMayEndWhileTheSdkIsStillTalking) {
  // Every round replaces a run whose ad is still up and whose thread may be about to call. There
  // is no Settle here, as it would drain the very notices that are meant to be pending. Repeating
  // it gives the threads more ways to interleave.
  for (int round = 0; round < 10; ++round) {
    Prepare();
    RunLocal<CallbackThread>().Start();
    StartServices();
    Step();
    AdsController::PlayInsertAd("here");
    Step();
    ASSERT_TRUE(Shown("AdCard"));
  }
  Restart();
}

}  // namespace
}  // namespace tg
