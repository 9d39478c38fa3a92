#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tg {

// Within the content folder: the digest of every file that the content build wrote, so that the game can tell at
// start whether a file is the one that was built, whatever was done to it. Zip checksums cannot: they are easily
// mended along with the bytes they guard. Each line is "DIGEST  NAME", which `sha256sum -c` reads too.
inline constexpr const char* kDigestList = "/content.sha256";

using DigestsByName = std::map<std::string, std::string>;  // Names relative to the content folder.

// SHA-256, as 64 lower-case hexadecimal digits. OpenSSL does it at well over 1 GB/s on a machine that helps.
std::string DigestOf(std::string_view bytes);
// The same, read in blocks. Throws a ContentError that names a file that cannot be read.
std::string DigestOfFile(const std::string& path);

std::string WriteDigestList(const DigestsByName& digests);
// Throws a ContentError that names the list and the line for a line of another form, or for a name that leads outside
// the content folder.
DigestsByName ReadDigestList(const std::string& path);

}  // namespace tg
