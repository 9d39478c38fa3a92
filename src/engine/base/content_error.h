#pragma once

#include <stdexcept>

namespace tg {

// Content that is missing, damaged or refers to something that does not exist. The message says what and where. It
// ends the run: a game that went on without the content would show a blank screen or meet a null.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace tg
