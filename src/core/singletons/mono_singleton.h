#pragma once

#include "core/singletons/type_name.h"
#include "engine/run/log.h"
#include "engine/run/run_local.h"
#include "engine/scene/scene.h"

namespace tg {

// The base of a component of which the scene has one: class Foo final : public MonoSingleton<Foo>. The first call of
// Instance adopts the active one that the scene holds, and makes a bare one if there is none.
template <class T>
class MonoSingleton : public Component {
 public:
  static T& Instance() {
    Handle<T>& instance = RunLocal<Adopted>()._instance;
    if (!instance) FindOrCreate(instance);
    return *instance;
  }
  // The one that Instance has given before, or null.
  static T* Existing() { return RunLocal<Adopted>()._instance; }

 private:
  struct Adopted {
    Handle<T> _instance;
  };

  static void FindOrCreate(Handle<T>& instance) {
    const std::vector<T*> found = Scene::Current().FindAll<T>();
    if (found.empty()) {
      // It stays off until it is known, so that its own creation may already ask for Instance.
      Object& object = Object::Create("(Singleton) " + TypeName(typeid(T)));
      object.SetActive(false);
      instance = &object.Add<T>();
      object.SetActive(true);
      return;
    }
    instance = found.front();
    if (found.size() > 1) {
      Log::Error("不能重复创建单例");
    } else {
      Log::Info("单例已经创建过了 {}", instance->Self().name);
    }
  }
};

}  // namespace tg
