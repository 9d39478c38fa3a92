#pragma once

#include <filesystem>

namespace tg {

// Turns a folder of recipes into audio files and sounds.yaml, the game's list of them. It builds only what has changed
// and removes the files of recipes that are gone. A bad recipe throws a message that starts with its file and line.
void MakeSounds(const std::filesystem::path& folder, const std::filesystem::path& out);

}  // namespace tg
