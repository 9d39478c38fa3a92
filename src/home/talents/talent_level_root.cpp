/*
 * Lays out one level of the talent tree from its table row. Init sets the badge and fills the
 * nodes that the row has, Evaluate refreshes just those, and both find a node through
 * GetTalentItemByType.
 */
#include "home/talents/talent_level_root.h"

#include "core/resources/resource_loader.h"
#include "data/local_data.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "home/talents/talent_item.h"

namespace tg {

void TalentLevelRoot::Bind(Binder& bind) {
  bind.Field("levelText", levelText);
  bind.Field("levelBg", levelBg);
  bind.Field("talentAttackItem", talentAttackItem);
  bind.Field("talentHealthItem", talentHealthItem);
  bind.Field("talentDefenseItem", talentDefenseItem);
  bind.Field("talentCritDamageItem", talentCritDamageItem);
  bind.Field("talentCritProbabilityItem", talentCritProbabilityItem);
}

void TalentLevelRoot::Init(TalentPanel& panel, const TalentConfigExcelItem& row) {
  talentLevelConfig = &row;
  level = row.Id;
  // The badge picture is looked up under TalentType::空 and depends on whether the merge level has
  // reached this level.
  levelBg->sprite = ResourceLoader::LoadtalentIconSprite(TalentType::空, LocalData::MergeLevel() >= level);
  levelText->SetText(std::to_string(level));
  for (const TalentType type : kTalentTypes) {
    TalentItem& item = *GetTalentItemByType(type);
    // Set both ways, since a pooled root may have last served a level with other crit nodes.
    item.Self().SetActive(HasTalent(row, type));
    if (HasTalent(row, type)) item.Init(panel, level, OfferOf(row, type));
  }
}

void TalentLevelRoot::Evaluate() {
  for (const TalentType type : kTalentTypes) {
    // A node that this row lacks was not filled in by Init and may have no panel to ask, so it is
    // passed over.
    if (HasTalent(*talentLevelConfig, type)) GetTalentItemByType(type)->Evaluate();
  }
}

TalentItem* TalentLevelRoot::GetTalentItemByType(TalentType type) const {
  switch (type) {
    case TalentType::攻击:
      return talentAttackItem;
    case TalentType::生命:
      return talentHealthItem;
    case TalentType::减伤:
      return talentDefenseItem;
    case TalentType::暴击伤害:
      return talentCritDamageItem;
    case TalentType::暴击概率:
      return talentCritProbabilityItem;
    case TalentType::空:
      break;
  }
  return nullptr;
}

}  // namespace tg
