#pragma once

#include <string>
#include <string_view>

namespace tg {

// The digest that signs requests.
class MD5Utils {
 public:
  // Thirty-two lower-case hexadecimal digits. It is what the event server checks, and good for nothing else.
  static std::string GetMD5Hash(std::string_view text);
};

}  // namespace tg
