/*
 * Runs the mixer without a sound device by asking it for frames and looking at the numbers. Stereo
 * builds a recording, Start turns it into a voice, and MixLeft pulls the next frames, so each call
 * goes on where the last one ended. A voice plays only as long as its handle is held.
 */
#include "platform/audio/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace tg {
namespace {

// The same values on both sides.
std::shared_ptr<Recording> Stereo(const std::vector<int>& values) {
  Recording::Samples samples;
  for (const int value : values) samples.insert(samples.end(), 2, static_cast<std::int16_t>(value));
  return Recording::Of(std::move(samples));
}

std::vector<int> MixLeft(Mixer& mixer, std::size_t frames) {
  // The buffer starts out as 77 so that frames the mixer fails to overwrite, or merely adds to,
  // are noticed.
  Recording::Samples output(2 * frames, 77);
  mixer.Mix(output);
  std::vector<int> left;
  for (std::size_t i = 0; i < frames; ++i) left.push_back(output[2 * i]);
  return left;
}

TEST(MixerTest, PlaysAtTheGivenSpeedAndThenFallsSilent) {
  Mixer mixer;
  const auto voice = mixer.Start(Stereo({0, 400, 0}), {.gain = 0.5f, .speed = 0.5f});
  // Half speed puts a midpoint between neighbours, 0, 200, 400, 200, 0, and half gain halves
  // those.
  EXPECT_EQ(MixLeft(mixer, 8), (std::vector{0, 100, 200, 100, 0, 0, 0, 0}));
}

TEST(MixerTest, ALoopJoinsWithoutAGap) {
  Mixer mixer;
  const auto voice = mixer.Start(Stereo({10, 20, 30}), {.loop = true});
  // 999 is a multiple of the loop's 3 frames, so the next frame is the first again.
  MixLeft(mixer, 999);
  EXPECT_EQ(MixLeft(mixer, 7), (std::vector{10, 20, 30, 10, 20, 30, 10}));
}

TEST(MixerTest, PausingAndStoppingRampInsteadOfClicking) {
  Mixer mixer;
  auto voice = mixer.Start(Stereo(std::vector(3000, 20000)), {});
  int last = 20000;
  const auto expectRampTo = [&](int level, std::size_t frames) {
    for (const int value : MixLeft(mixer, frames)) ASSERT_LT(std::abs(value - std::exchange(last, value)), 100);
    EXPECT_EQ(last, level);
  };
  voice->SetPaused(true);
  // 5000 frames are more than the recording's 3000, so a pause that only muted the voice would
  // leave nothing to resume.
  expectRampTo(0, 5000);
  voice->SetPaused(false);
  expectRampTo(20000, 500);
  voice.reset();
  expectRampTo(0, 500);
}

TEST(MixerTest, ALoudCrowdKeepsItsShapeInsteadOfClipping) {
  Mixer mixer;
  std::vector<std::unique_ptr<AudioVoice>> voices;
  // Ten voices add up to 300000, far above the 16-bit limit of 32767.
  for (int i = 0; i < 10; ++i) voices.push_back(mixer.Start(Stereo({30000, 15000, -30000}), {}));
  const std::vector<int> mixed = MixLeft(mixer, 3);
  EXPECT_GT(mixed[0], 30000);
  EXPECT_NEAR(mixed[1], mixed[0] / 2, 50);
  EXPECT_NEAR(mixed[2], -mixed[0], 50);
}

}  // namespace
}  // namespace tg
