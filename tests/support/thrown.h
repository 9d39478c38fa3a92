#pragma once

#include <exception>
#include <string>

namespace tg {

// The message of what the work throws.
std::string Thrown(auto&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "nothing was thrown";
}

}  // namespace tg
