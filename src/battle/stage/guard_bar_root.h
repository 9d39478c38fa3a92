#pragma once

#include <string>

#include "engine/routines/completion.h"
#include "engine/scene/object.h"

namespace tg {

// The fence that keeps the goo off the hero at home. It folds down when a level starts and is left behind on the road.
class GuardBarRoot final : public Component {
 public:
  void Bind(Binder& bind) override;

  // Takes the look that goes with the map.
  void Load(const std::string& mapName);
  Completion Open();
  // Keeps pace with the ground during a walk.
  void MoveBack();
  // Stands where it first did, at once.
  void Close();

 private:
  void OnCreate() override;

  Handle<Object> guardBarTop, guardBarMid, guardBarBottom;
  Vec3 originPos{}, guardBarTopStartPos{}, guardBarMidStartPos{}, guardBarBottomStartPos{};
};

}  // namespace tg
