/*
 * Runs the store's review prompt in two steps: it requests a flow, then launches it with the
 * reviewInfo received. An error in the first step ends the routine.
 */
#include "services/native/app_review.h"

#include "engine/run/log.h"
#include "engine/run/run_local.h"
#include "services/sdk/review_sdk.h"

namespace tg {

Routine AppReview::RunFlow() {
  ReviewSdk& store = RunLocal<ReviewSdk>();
  const ReviewSdk::Flow flow = co_await store.RequestReviewFlow();
  if (flow.error != 0) {
    Log::Info("requestFlowOperation:{}", flow.error);
    co_return;
  }
  const int error = co_await store.LaunchReviewFlow(flow.reviewInfo);
  if (error == 0) Log::Info("open review over !");
}

}  // namespace tg
