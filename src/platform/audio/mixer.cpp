/*
 * Plays the game's voices by adding their channels into a buffer of floats and pressing the sum
 * into 16 bits. A channel is shared by its voice, which writes the wanted gain and the flags as
 * atomics, and by the mixer's list, which Mix walks under the mutex. Letting go of a voice does
 * not cut its sound: the channel fades out over the next frames, and Mix then drops it from the
 * list.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/base/math.h"

namespace tg {
namespace {

// A change from 0 to 1 takes 8 ms, which is about 353 frames.
constexpr float kRampPerFrame = 1 / (0.008f * Recording::kSampleRate);
constexpr float kLimiterRecovery = 1 / (0.15f * Recording::kSampleRate);
// A little under 32767, the most that a 16-bit sample holds.
constexpr float kCeiling = 32000;

}  // namespace

struct Mixer::Channel {
  void AddTo(std::span<float> output);

  // Set by the game.
  std::atomic<float> wantedGain;
  std::atomic<bool> paused = false, released = false;

  std::shared_ptr<Recording> recording;
  double position = 0, speed = 1;
  float gain = 0;
  bool loop = false, finished = false;
};

void Mixer::Channel::AddTo(std::span<float> output) {
  // The flags and the gain are read once, so the target holds for the whole buffer.
  const bool stopping = released;
  const bool halting = stopping || paused;
  const float target = halting ? 0 : wantedGain.load();
  const std::size_t frames = recording->Frames();
  const auto length = static_cast<double>(frames);

  // A paused channel stops here once it has faded, so its position stays put until it resumes.
  for (std::size_t i = 0; i + 1 < output.size() && !(halting && gain == 0); i += 2) {
    if (position >= length) {
      // An empty recording ends even when looped, since there is no length to wrap by.
      finished = !loop || frames == 0;
      if (finished) return;
      // Keeps the fraction past the end, so a loop of 100 frames goes on from 100.5 at 0.5 and
      // stays in time.
      position = std::fmod(position, length);
    }
    gain = std::clamp(target, gain - kRampPerFrame, gain + kRampPerFrame);
    const auto frame = static_cast<std::size_t>(position);
    // The last frame blends into the first one in a loop, and into itself otherwise.
    const std::size_t next = frame + 1 < frames ? frame + 1 : loop ? 0 : frame;
    const auto between = static_cast<float>(position - static_cast<double>(frame));
    const Vec2 here = recording->At(frame);
    const Vec2 sample = gain * Lerp(here, recording->At(next), between);
    output[i] += sample.x;
    output[i + 1] += sample.y;
    position += speed;
  }
  finished = stopping && gain == 0;
}

class Mixer::Voice final : public AudioVoice {
 public:
  explicit Voice(std::shared_ptr<Channel> played) : channel(std::move(played)) {}
  ~Voice() override { channel->released = true; }

  void SetGain(float gain) override { channel->wantedGain = gain; }
  void SetPaused(bool paused) override { channel->paused = paused; }

 private:
  std::shared_ptr<Channel> channel;
};

std::unique_ptr<AudioVoice> Mixer::Start(std::shared_ptr<Recording> recording, const VoiceSetup& setup) {
  auto channel = std::make_shared<Channel>();
  channel->recording = std::move(recording);
  channel->position = static_cast<double>(setup.startTime) * Recording::kSampleRate;
  channel->speed = setup.speed;
  channel->loop = setup.loop;
  channel->wantedGain = setup.gain;
  // Only the very start of a one-off sound is sure to be silent, and there a ramp would blunt its attack.
  channel->gain = setup.loop || setup.startTime > 0 ? 0 : setup.gain;

  // The channel is complete before it enters the list, where the audio thread may read it at once.
  const std::scoped_lock lock(mutex);
  channels.push_back(channel);
  return std::make_unique<Voice>(std::move(channel));
}

void Mixer::Mix(std::span<std::int16_t> output) {
  sum.assign(output.size(), 0);
  {
    const std::scoped_lock lock(mutex);
    for (const auto& channel : channels) channel->AddTo(sum);
    std::erase_if(channels, [](const auto& channel) { return channel->finished; });
  }
  for (std::size_t i = 0; i + 1 < output.size(); i += 2) {
    // With the ceiling as the least peak, the quotient is at most 1. A peak of 64000 gives 0.5 at
    // once, while the way back up is slow.
    const float peak = std::max({std::abs(sum[i]), std::abs(sum[i + 1]), kCeiling});
    limiterGain = std::min(limiterGain + kLimiterRecovery, kCeiling / peak);
    output[i] = static_cast<std::int16_t>(sum[i] * limiterGain);
    output[i + 1] = static_cast<std::int16_t>(sum[i + 1] * limiterGain);
  }
}

}  // namespace tg
