/*
 * Plays sounds through AudioManager on a fake device and checks their voices, gains, timing and
 * the current music. The fixture provides the device and registers a one-second effect and two
 * looping two-second pieces of music. Each voice started on the device leaves a Heard record,
 * which tests read through Voice by order of starting. Frames are stepped at 60 a second, so step
 * counts stand for lengths of time.
 */
#include "core/sound/audio_manager.h"

#include "engine/run/time.h"
#include "engine/scene/object.h"
#include "support/run_test.h"

namespace tg {
namespace {

struct Heard {
  float gain = 0;
  bool paused = false, over = false;
};

class FakeDevice final : public AudioDevice {
 public:
  void Prepare(const SoundClip&) override {}
  std::unique_ptr<AudioVoice> Start(const SoundClip&, const VoiceSetup& setup) override {
    // The record is shared between the list and the voice, so it can still be read after the voice
    // is destroyed, which sets over.
    return std::make_unique<Voice>(voices.emplace_back(std::make_shared<Heard>(Heard{setup.gain})));
  }

  std::vector<std::shared_ptr<Heard>> voices;

 private:
  struct Voice final : AudioVoice {
    explicit Voice(std::shared_ptr<Heard> state) : heard(std::move(state)) {}
    ~Voice() override { heard->over = true; }
    void SetGain(float gain) override { heard->gain = gain; }
    void SetPaused(bool paused) override { heard->paused = paused; }
    std::shared_ptr<Heard> heard;
  };
};

class AudioManagerTest : public RunTest {
 protected:
  AudioManagerTest() {
    Provide<AudioDevice>(device);
    const AudioCategory& effects = AudioManager::NewCategory(kEffectCategory);
    // At most two clicks sound at once, and starts less than 0.09 s apart are dropped.
    AudioManager::AddToCategory(effects, {.id = "按钮点击", .clip = {.length = 1}, .voices = 2, .gap = 0.09f});
    for (const char* id : {"首页Bgm", "关卡内Bgm"}) {
      AudioManager::AddToCategory(AudioManager::NewCategory(kBgmCategory),
                                  {.id = id, .clip = {.length = 2}, .loop = true});
    }
  }

  const Heard& Voice(std::size_t index) const { return *device->voices.at(index); }
  static std::string Music() { return AudioManager::GetCurrentMusic() ? AudioManager::GetCurrentMusic()->Id() : ""; }

  static constexpr AudioName kClick = AudioName::按钮点击;
  std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
};

TEST_F(AudioManagerTest, SoundsLastTheirLengthInRealTimeEvenWithNoDevice) {
  Provide<AudioDevice>(nullptr);
  Time::SetScale(0);
  const Handle<AudioObject> first = AudioManager::Play(kClick, {.delay = 0.5f, .startTime = 0.25f});
  const Handle<AudioObject> second = AudioManager::PlayAfter(kClick, first);
  // First waits 0.5 s and plays the remaining 0.75 s, ending at 1.25 s or frame 75, between the
  // checks at 72 and 78. Second adds its full second and ends near frame 135, between 132 and 138.
  Step(72);
  EXPECT_TRUE(first);
  Step(6);
  EXPECT_FALSE(first);
  Step(54);
  EXPECT_TRUE(second);
  Step(6);
  EXPECT_FALSE(AudioManager::IsPlaying(kClick));
}

TEST_F(AudioManagerTest, ACrowdOfStartsIsThinnedAndTheOldestVoiceGivesWay) {
  for (int frame = 0; frame < 15; ++frame, Step()) {
    for (int hit = 0; hit < 30; ++hit) AudioManager::Play(kClick);
  }
  // Of 450 attempts in 15 frames, those at frames 0, 6 and 12 pass the gap, as 5 frames last just
  // 0.083 s. The third start exceeds the two voices and ends the first.
  ASSERT_EQ(device->voices.size(), 3u);
  EXPECT_TRUE(Voice(0).over);
  EXPECT_FALSE(Voice(1).over);

  // A beam stops and restarts within one frame; the gap must not swallow the restart.
  EXPECT_TRUE(AudioManager::Stop(kClick));
  EXPECT_FALSE(AudioManager::Stop(kClick));
  EXPECT_TRUE(AudioManager::Play(kClick));
}

TEST_F(AudioManagerTest, AMutedCategoryPlaysOnSilentlyAndLeavesTheOtherAlone) {
  AudioManager::PlayMusic(AudioName::首页Bgm, {.volume = 0.5f});
  AudioManager::SetCategoryVolume("Effect", 0);
  EXPECT_TRUE(AudioManager::Play(kClick));
  EXPECT_EQ(Voice(1).gain, 0);
  Step();
  EXPECT_EQ(Voice(0).gain, 0.5f);

  AudioManager::SetCategoryVolume("Effect", 1);
  AudioManager::SetCategoryVolume("Bgm", 0);
  Step();
  EXPECT_EQ(Voice(0).gain, 0);
  EXPECT_EQ(Voice(1).gain, 1);
  EXPECT_EQ(Music(), "首页Bgm");
}

TEST_F(AudioManagerTest, NewMusicFadesOutTheOldAndLoops) {
  AudioManager::PlayMusic(AudioName::首页Bgm);
  AudioManager::PlayMusic(AudioName::关卡内Bgm);
  Step(10);
  EXPECT_NEAR(Voice(0).gain, 0.5f, 0.2f);
  // Longer than the two-second clip, so the new music must have looped to be still current.
  Wait(5);
  EXPECT_TRUE(Voice(0).over);
  EXPECT_EQ(Music(), "关卡内Bgm");
  EXPECT_TRUE(AudioManager::StopMusic(1));
  // The music stops counting as current at once, though its fade lasts a second.
  EXPECT_EQ(Music(), "");
}

TEST_F(AudioManagerTest, SuspendingAndPausingHoldASoundWhereItIs) {
  const Handle<AudioObject> sound = AudioManager::Play(kClick);
  CurrentRun().SetSuspended(true);
  AudioManager::PlayMusic(AudioName::首页Bgm);
  Step(120);
  EXPECT_TRUE(Voice(0).paused);
  // The music asked for during the suspension has not reached the device yet.
  EXPECT_EQ(device->voices.size(), 1u);

  CurrentRun().SetSuspended(false);
  AudioManager::PauseCategory("Effect", 0.25f);
  Step(120);
  EXPECT_TRUE(Voice(0).paused);
  EXPECT_FALSE(Voice(1).paused);
  EXPECT_FALSE(AudioManager::IsPlaying(kClick));
  EXPECT_EQ(AudioManager::GetPlayingAudioObjectsCount(kClick, true), 1);

  AudioManager::UnpauseAll();
  Step();
  EXPECT_FALSE(Voice(0).paused);
  // One second less the 0.25 s fade and a frame or so leaves about 0.73; the 240 frames stepped
  // meanwhile would have used it up.
  EXPECT_NEAR(sound->TimeLeft(), 0.73f, 0.04f);
}

TEST_F(AudioManagerTest, ThePlaylistGoesRoundAndWaitsWhileMusicIsDisabled) {
  AudioManager::EnqueueMusic(AudioName::首页Bgm);
  EXPECT_EQ(AudioManager::EnqueueMusic("关卡内Bgm"), 2);
  AudioManager::EnableMusic(false);
  AudioManager::PlayMusicPlaylist();
  Wait(3);
  EXPECT_TRUE(device->voices.empty());

  AudioManager::EnableMusic(true);
  // Enabling music starts the waiting playlist with its first piece, which gives way after 2 s
  // although the item is marked as looping.
  Wait(2.2f);
  EXPECT_EQ(Music(), "关卡内Bgm");
  Wait(2);
  EXPECT_EQ(Music(), "首页Bgm");
  // Going back from the first entry wraps round to the last.
  EXPECT_EQ(AudioManager::PlayPreviousMusicOnPlaylist()->Id(), "关卡内Bgm");

  AudioManager::Stop(AudioName::关卡内Bgm);
  Step(3);
  EXPECT_FALSE(AudioManager::IsPlaylistPlaying());
  EXPECT_EQ(Music(), "");
}

TEST_F(AudioManagerTest, AnAttachedSoundFollowsItsParentAndEndsWithItUnlessDetached) {
  Object& parent = Object::Create("Parent");
  const Handle<AudioObject> detached = AudioManager::Play("首页Bgm", {.parent = &parent});
  // Comes before the second sound starts, so the first alone is cut loose and outlives the parent.
  AudioManager::DetachAllAudios(parent);
  const Handle<AudioObject> attached = AudioManager::Play(kClick, {.parent = &parent});
  parent.SetLocalX(AudioManager::GetAudioItemMaxDistance(kClick) / 2);
  Step();
  EXPECT_FLOAT_EQ(Voice(1).gain, 0.5f);
  parent.Destroy();
  Step(2);
  EXPECT_FALSE(attached);
  EXPECT_TRUE(detached);
}

TEST_F(AudioManagerTest, AnUnknownIdWarnsOnceAndPlaysNothing) {
  AudioManager::RemoveCategory("Effect");
  EXPECT_FALSE(AudioManager::Play(kClick));
  EXPECT_TRUE(TakeLog("按钮点击"));
  AudioManager::Play(kClick);
  EXPECT_FALSE(TakeLog("按钮点击"));
}

}  // namespace
}  // namespace tg
