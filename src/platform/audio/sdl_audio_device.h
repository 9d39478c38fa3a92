#pragma once

#include <memory>

#include "engine/sound/audio_device.h"

namespace tg {

// Opens the default loudspeaker, for Provide<AudioDevice>(OpenAudioDevice()). Without one it warns and answers null,
// and the game runs silent. Only one may be open at a time.
std::shared_ptr<AudioDevice> OpenAudioDevice();

}  // namespace tg
