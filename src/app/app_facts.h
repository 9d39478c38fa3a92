#pragma once

#include "data/game_facts.h"

namespace tg {

// Answers the data layer's questions from the director, the merge board and the services.
class AppFacts final : public GameFacts {
 public:
  int CurrentLevel() const override;
  std::vector<int> SlotLevels() const override;
  int CurrentState() const override;
  void PassOnNoAdsFlag() override;
  void StartAds() override;
  void ReportABTestGroup(const std::string& group) override;
};

}  // namespace tg
