#pragma once

#include <string>

#include "engine/base/value.h"

namespace tg {

inline constexpr int kMaxValueDepth = 64;

// Both throw a ContentError that starts with the file's name: for bad syntax, a key that a map has twice, or a file
// that cannot be read. An empty document is a null value.
Value ParseYaml(const std::string& text, const std::string& fileName = "text");
Value ReadYamlFile(const std::string& path);
// For a file from outside, such as the settings: one that uses an alias is refused before anything grows, since a few
// hundred bytes of nested aliases stand for more values than any memory holds.
Value ParseYamlWithoutAliases(const std::string& text, const std::string& fileName);

}  // namespace tg
