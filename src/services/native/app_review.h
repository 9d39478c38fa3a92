#pragma once

#include "engine/routines/routine.h"
#include "services/native/native_controller.h"

namespace tg {

// The store's review prompt. Its errors are only logged, and several may be under way at once.
class AppReview {
 public:
  static void OpenReview() { NativeController::OpenReview(); }
  static Routine RunFlow();
};

}  // namespace tg
