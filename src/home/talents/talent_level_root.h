#pragma once

#include "engine/scene/object.h"
#include "home/talents/talent_rules.h"

namespace tg {

class Image;
class TalentItem;
class TalentPanel;
class Text;

// One level of the talent tree: its badge, its three main nodes and the crit nodes that the table gives it.
class TalentLevelRoot final : public Component {
 public:
  void Bind(Binder& bind) override;

  void Init(TalentPanel& panel, const TalentConfigExcelItem& row);
  // Evaluates the nodes that it shows.
  void Evaluate();
  TalentItem* GetTalentItemByType(TalentType type) const;  // Null for TalentType::空.

  int level = 0;

 private:
  const TalentConfigExcelItem* talentLevelConfig = nullptr;
  Handle<Text> levelText;
  Handle<Image> levelBg;
  Handle<TalentItem> talentAttackItem, talentHealthItem, talentDefenseItem, talentCritDamageItem,
      talentCritProbabilityItem;
};

}  // namespace tg
