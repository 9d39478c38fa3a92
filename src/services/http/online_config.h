#pragma once

#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace tg {

struct CommonConfigData {
  std::string configKey, configValue;
};

// Fetches the online configuration once, in its first frame, from the same server in every run mode. All it decides is
// whether interstitials play: without a server, a ProjectId or a sound reply they do. Create it after the ids are set.
class OnLineConfig final : public Component {
 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  Routine Fetch();
  bool AnalysisCommonConfig(const std::string& text);
  void Apply() const;

  std::string url;  // Holds the project id: not for the log.
  std::vector<CommonConfigData> commonConfigDatas;
};

}  // namespace tg
