#pragma once

#include "engine/run/run_local.h"

namespace tg {

// The base of a plain class of which a run has one, made at first use: class Foo : public SingleTon<Foo>.
template <class T>
class SingleTon {
 public:
  static T& Instance() { return RunLocal<T>(); }
  static void SetInstance(std::shared_ptr<T> instance) { Provide<T>(std::move(instance)); }
};

}  // namespace tg
