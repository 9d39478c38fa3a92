/*
 * Hashes a text with OpenSSL's one-shot digest call and spells the bytes as hexadecimal digits.
 */
#include "services/http/md5_utils.h"

#include <openssl/evp.h>

#include "engine/base/hex.h"

namespace tg {

std::string MD5Utils::GetMD5Hash(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
  // Only the first `size` bytes are filled: 16 for MD5, hence 32 digits.
  return HexOf({digest, size});
}

}  // namespace tg
