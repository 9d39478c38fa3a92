#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace tg {

using OpenFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
enum class Opening { Read, Append };
// Opens a file that anyone may have replaced with something else, such as one in the data folder, without waiting: a
// pipe or a device in its place would otherwise hold the open for good. Appending makes the file when there is none,
// and may read it too. Throws a ContentError that names the file when it cannot be opened or is not a regular file.
OpenFile OpenRegular(const std::string& path, Opening opening);

// Both throw a ContentError that names the file and the reason.
std::string ReadFile(const std::string& path);
// Makes the folders on the way. A reader sees the old file or the new one, never a part.
void WriteFile(const std::string& path, std::string_view bytes);

// Whether a name that is meant to be relative to a folder reaches outside it: it is empty or absolute, takes a step up
// or holds a NUL. Backslashes count as slashes.
bool LeadsOutside(std::string_view name);

}  // namespace tg
