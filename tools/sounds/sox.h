#pragma once

#include <filesystem>

#include "samples.h"

namespace tg {

// Both run SoX, without a shell and with repeatable results, and throw if it fails.

// Puts the sound in a small room; amount runs from 0 to 100.
Samples Reverberate(const Samples& samples, double amount);

// Writes a .wav or .ogg file.
void Encode(const Samples& samples, const std::filesystem::path& file);

}  // namespace tg
