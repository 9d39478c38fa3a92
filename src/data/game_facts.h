#pragma once

#include <string>
#include <vector>

namespace tg {

// All that this layer needs from those above it. The app hands in its answers with Provide<GameFacts>, and so may a
// test; a run that was given none gets the ones below. Reach it with RunLocal<GameFacts>().
class GameFacts {
 public:
  virtual ~GameFacts() = default;

  // The level that the director is on.
  virtual int CurrentLevel() const { return 1; }
  // The value of the director's GameState.
  virtual int CurrentState() const { return 0; }
  // The unit level in each slot of the merge board, 0 for an empty one.
  virtual std::vector<int> SlotLevels() const { return {}; }

  // Tells the device whether the player has had the ads removed.
  virtual void PassOnNoAdsFlag() {}
  virtual void StartAds() {}
  // Sets the analytics user property of a newly drawn group.
  virtual void ReportABTestGroup(const std::string& /*group*/) {}
};

}  // namespace tg
