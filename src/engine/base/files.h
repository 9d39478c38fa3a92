#pragma once

#include <string>
#include <string_view>

namespace tg {

// Both throw a ContentError that names the file and the reason.
std::string ReadFile(const std::string& path);
// Makes the folders on the way. A reader sees the old file or the new one, never a part.
void WriteFile(const std::string& path, std::string_view bytes);

}  // namespace tg
