/*
 * Shows a bubble only if none of the three is up, so a new tip never replaces the current one. The
 * prop tips share ShowPropTip, which in a battle also asks the prop's button.
 */
#include "battle/controls/tip_bubble.h"

#include "battle/controls/prop.h"
#include "battle/director/game_manager.h"
#include "battle/panels/game_panel.h"
#include "core/resources/resource_loader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/binder.h"

namespace tg {

void TipBubble::Bind(Binder& bind) {
  bind.Field("energyTip", energyTip);
  bind.Field("bombTip", bombTip);
  bind.Field("healTip", healTip);
}

void TipBubble::OnFirstFrame() {
  bombTip->Child("Root/Icon").Require<SpriteRenderer>().sprite = ResourceLoader::LoadPropSprite(PropType::炸弹);
  healTip->Child("Root/Icon").Require<SpriteRenderer>().sprite = ResourceLoader::LoadPropSprite(PropType::医疗包);
}

void TipBubble::ShowEnergyTip() {
  if (!isTiping()) energyTip->SetActive(true);
}

bool TipBubble::ShowPropTip(Object& tip, PropType type) {
  if (isTiping()) return false;
  const GameManager& director = GameManager::Instance();
  // A null gamePanel counts as a refusal in a battle. In the other states CanUse is not asked.
  if (director.state == GameState::战斗 && !(director.gamePanel && director.gamePanel->PropButton(type).CanUse())) {
    return false;
  }
  tip.SetActive(true);
  return true;
}

}  // namespace tg
