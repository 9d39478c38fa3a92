#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <span>
#include <string>

namespace tg {

// Bytes as lower-case hexadecimal digits, two to a byte: the form in which digests are written and compared.
inline std::string HexOf(std::span<const unsigned char> bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

}  // namespace tg
