#pragma once

#include <string>
#include <string_view>

namespace tg {

// Both throw a ContentError that names the file and the reason.
std::string ReadFile(const std::string& path);
// Makes the folders on the way. A reader sees the old file or the new one, never a part.
void WriteFile(const std::string& path, std::string_view bytes);

// Whether a name that is meant to be relative to a folder reaches outside it: it is empty or absolute, takes a step up
// or holds a NUL. Backslashes count as slashes.
bool LeadsOutside(std::string_view name);

}  // namespace tg
