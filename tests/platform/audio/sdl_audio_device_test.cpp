/*
 * Checks that a missing audio device or a damaged sound yields null and a log line instead of an
 * error that ends the run.
 */
#include "platform/audio/sdl_audio_device.h"

#include <cstdlib>

#include "support/run_test.h"

namespace tg {
namespace {

using SdlAudioDeviceTest = RunTest;

TEST_F(SdlAudioDeviceTest, NeitherAMissingDeviceNorADamagedFileStopsTheGame) {
  // SDL has no driver of this name, so opening must fail.
  setenv("SDL_AUDIODRIVER", "none", 1);
  EXPECT_FALSE(OpenAudioDevice());
  EXPECT_TRUE(TakeLog("No audio device"));

  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::shared_ptr<AudioDevice> device = OpenAudioDevice();
  ASSERT_TRUE(device);
  const auto file = std::make_shared<BytesAsset>();
  file->path = "Sounds/damaged.wav";
  file->bytes = "RIFF and nothing more";
  EXPECT_FALSE(device->Start({file, 1}, {}));
  EXPECT_TRUE(TakeLog("Sounds/damaged.wav"));
}

}  // namespace
}  // namespace tg
