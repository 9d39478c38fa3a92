/*
 * Computes SHA-256 digests of bytes and files, and writes and reads the list that pairs them with
 * names. The writer and the reader share `kBetween` and the newline at each line's end, so the
 * form must change in both together.
 */
#include "engine/assets/content_digests.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/base/content_error.h"
#include "engine/base/files.h"
#include "engine/base/hex.h"

namespace tg {
namespace {

constexpr std::size_t kDigits = 64;
constexpr std::string_view kBetween = "  ";

using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

Context Start() {
  Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr);
  return context;
}

std::string Finish(const Context& context) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  EVP_DigestFinal_ex(context.get(), digest, &size);
  return HexOf({digest, size});
}

bool IsDigest(std::string_view text) {
  return text.size() == kDigits && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

std::string DigestOf(std::string_view bytes) {
  const Context context = Start();
  EVP_DigestUpdate(context.get(), bytes.data(), bytes.size());
  return Finish(context);
}

std::string DigestOfFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw ContentError(path + ": unreadable");
  const Context context = Start();
  const auto block = std::make_unique_for_overwrite<char[]>(1 << 20);
  // The last, short block makes read fail but still has a count: 2.5 MiB takes two full reads,
  // then a half block, and the next count of 0 ends the loop.
  while (file.read(block.get(), 1 << 20) || file.gcount() > 0) {
    EVP_DigestUpdate(context.get(), block.get(), file.gcount());
  }
  // Tells a fault in reading from the plain end of the file.
  if (file.bad()) throw ContentError(path + ": unreadable");
  return Finish(context);
}

std::string WriteDigestList(const DigestsByName& digests) {
  std::string text;
  // The map is sorted, so equal digests always give the same text.
  for (const auto& [name, digest] : digests) text += fmt::format("{}{}{}\n", digest, kBetween, name);
  return text;
}

DigestsByName ReadDigestList(const std::string& path) {
  if (!std::filesystem::is_regular_file(path)) throw ContentError(path + ": missing");
  const std::string text = ReadFile(path);
  DigestsByName digests;
  int number = 0;
  for (std::size_t start = 0; start < text.size(); ++number) {
    const std::size_t end = text.find('\n', start);
    const std::string_view line = std::string_view(text).substr(start, end - start);
    start = end == std::string::npos ? text.size() : end + 1;

    // A line may be shorter than a digest, and substr throws when it starts past the end.
    const std::string_view digest = line.substr(0, kDigits), name = line.substr(std::min(line.size(), kDigits + 2));
    // IsDigest comes first because it proves that the line has 64 characters, which the next
    // substr needs. A last line without its newline counts as cut off, and a name given twice as
    // damage.
    if (!IsDigest(digest) || line.substr(kDigits, kBetween.size()) != kBetween || end == std::string::npos ||
        LeadsOutside(name) || !digests.emplace(name, digest).second) {
      throw ContentError(fmt::format("{}:{}: damaged", path, number + 1));
    }
  }
  return digests;
}

}  // namespace tg
