#include "services/http/md5_utils.h"

#include <fmt/format.h>
#include <openssl/evp.h>

namespace tg {

std::string MD5Utils::GetMD5Hash(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
  return fmt::format("{:02x}", fmt::join(digest, digest + size, ""));
}

}  // namespace tg
