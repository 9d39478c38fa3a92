#pragma once

#include "engine/run/lifetime.h"

namespace tg {

class Binder;
class Object;

// One behaviour of a scene object. Its hooks run in this order:
//   Bind          while a template is copied: names the fields and handlers, and must do nothing else
//   OnCreate      once, when the object is first active; parents before children, so a child may not have had its own
//   OnEnable      whenever it becomes enabled on an active object
//   OnFirstFrame  once, before its first OnFrame
//   OnFrame, OnAnimate, OnFrameEnd   every frame, in the order in which components were enabled
//   OnDisable     whenever it stops running
//   OnDestroy     at the end of the frame in which its object was destroyed, if it was ever created
class Component : public Lifetime {
 public:
  virtual ~Component() = default;

  Object& Self() const { return *self; }

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  // Enabled, and on an object that is active in the scene.
  bool Running() const { return running; }

  virtual void Bind(Binder&) {}

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnFirstFrame() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Object;
  friend class Run;
  friend class Scene;

  enum Step { kFrame, kAnimate, kFrameEnd, kStepCount };

  // A component that does not override one of these is asked once and then left off that list.
  virtual void OnFrame() { wanted[kFrame] = false; }
  virtual void OnAnimate() { wanted[kAnimate] = false; }
  virtual void OnFrameEnd() { wanted[kFrameEnd] = false; }

  // Runs the hooks that are due after a change to the enabled flag or to the object's activity.
  void Settle();

  Object* self = nullptr;
  bool enabled = true, created = false, running = false, started = false, retired = false;
  bool wanted[kStepCount] = {true, true, true};
  bool listed[kStepCount] = {};
};

}  // namespace tg
