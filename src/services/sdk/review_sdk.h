#pragma once

#include <string>

#include "engine/routines/routine.h"

namespace tg {

// The store's prompt for a review, in two steps. An error code of 0 means that a step went well.
class ReviewSdk {
 public:
  struct Flow {
    int error = 0;
    std::string reviewInfo;
  };

  virtual ~ReviewSdk() = default;
  virtual Task<Flow> RequestReviewFlow() { co_return Flow{kNoStore}; }
  virtual Task<int> LaunchReviewFlow(std::string /*reviewInfo*/) { co_return kNoStore; }

 private:
  static constexpr int kNoStore = -1;
};

}  // namespace tg
