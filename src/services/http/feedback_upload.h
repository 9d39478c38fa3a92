#pragma once

#include "services/http/network_controller.h"

namespace tg {

struct Feedback {
  int category = 0;
  std::string contacts, text;
};

// Posts the form with a report of the device, signed with the project id; without one, or without a server, it reports
// failure. Debug runs use the test server.
void UploadFeedback(const Lifetime& owner, const Feedback& feedback, PostCallback callback);

}  // namespace tg
