/*
 * Carries a unit with the pointer to another slot or to the trash. OnBeginDrag notes the slot in
 * MergeManager's moveSlotIndex and shows a copy of the picture, OnDraging moves the copy, and
 * OnEndDrag clears the index, restores the looks and hands over to Drop or Sell. Drop merges equal
 * units below the highest level and otherwise swaps the two slots.
 */
#include "home/board/merge_root.h"

#include <utility>

#include "battle/effects/effect_factory.h"
#include "core/events/event_center.h"
#include "core/events/game_event.h"
#include "core/panels/ui_manager.h"
#include "core/sound/audio_manager.h"
#include "data/game_constant.h"
#include "data/local_data.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/input.h"
#include "home/board/merge_manager.h"
#include "home/board/slot_touch.h"
#include "home/notices/new_merge_panel.h"
#include "home/notices/plain_notices.h"
#include "services/analytics/analytics_controller.h"

namespace tg {
namespace {

void Resize(Object& object, float scale, float seconds) {
  tween::KillAll(object);
  tween::ScaleTo(object, scale, seconds);
}

}  // namespace

void MergeRoot::OnBeginDrag(int slot, Vec2 pointer) {
  MergeManager& model = MergeManager::Instance();
  const int level = model.LevelIn(slot);
  // Returns before moveSlotIndex is set, so the end of this gesture finds no drag to finish.
  if (level == 0) return;
  model.moveSlotIndex = slot;
  itemImages[slot]->color = halfTransparentColor;
  for (int other = 0; other < GameConstant::SlotCount; ++other) {
    if (other != slot && model.LevelIn(other) == level) mergeSlots[other]->background->sprite = slotSprites.at(1);
  }
  Resize(*trashIcon, 1.3f, 0.25f);

  lastMousePos = pointer;
  moveItemImage->sprite = itemImages[slot]->sprite;
  moveItemImage->color = normalColor;
  moveItemImage->Self().SetPosition(pointer);
  // Lifted a little, so that it shows around the finger.
  moveItemImage->Self().SetLocalScale(itemScale);
  Resize(moveItemImage->Self(), itemScale * 1.25f, 0.1f);
}

void MergeRoot::OnDraging(Vec2 currentMousePos) {
  Object& held = moveItemImage->Self();
  // Adds the pointer's step since the last call: from (10, 5) to (13, 9) the picture moves by (3,
  // 4). The exchange hands out the old position while it stores the new one.
  held.SetPosition(Vec2(held.Position()) + currentMousePos - std::exchange(lastMousePos, currentMousePos));
}

// A popup that opens over the board takes the unit out of the player's hand.
void MergeRoot::OnFrame() {
  const MergeManager& model = MergeManager::Instance();
  // The index lives in MergeManager, not in this view, so a board that isn't the attached one must
  // leave the drag alone.
  if (model.moveSlotIndex < 0 || model.mergeRoot.Get() != this) return;
  const Object& slot = mergeSlots[model.moveSlotIndex]->Self();
  // Once something covers the slot where the drag began, the hit test there finds another object.
  if (HitTest(Vec2(slot.Position())) != &slot) CancelDrag();
}

void MergeRoot::OnEndDrag(int slot) {
  // Taken and cleared in one step, so that a second report of the same release finds -1 and does
  // nothing.
  const int source = std::exchange(MergeManager::Instance().moveSlotIndex, -1);
  if (source < 0) return;
  for (SlotTouch* touch : mergeSlots) touch->background->sprite = slotSprites.at(0);
  Resize(*trashIcon, 1, 0.25f);
  moveItemImage->sprite = nullptr;
  moveItemImage->color = transparentColor;
  // Done before Drop and Sell, because DrawSlot makes an emptied slot transparent and must have
  // the last word.
  itemImages[source]->color = normalColor;

  if (slot == SlotTouch::kTrash) {
    Sell(source);
  } else if (slot >= 0 && slot != source) {
    Drop(source, slot);
  }
  // Saves for every outcome, which is why Drop, Sell and Merge don't save themselves.
  LocalData::SetSlotItemLevels();
}

void MergeRoot::Drop(int source, int target) {
  const MergeManager& model = MergeManager::Instance();
  const int dragged = model.LevelIn(source), resting = model.LevelIn(target);
  // A filled slot whose picture has no sprite takes no drop, and the dragged unit stays where it
  // was.
  if (resting > 0 && !itemImages[target]->sprite) return;
  if (resting == dragged) {
    if (dragged < GameConstant::MaxMergeLevel()) return Merge(source, target);
    // After the notice the swap below runs with two equal levels, so both slots keep theirs.
    UIManager::Instance().OpenPanel<MergeLimitPanel>();
  }
  // Both levels were read beforehand, so the first write can't spoil the second. An empty target
  // has level 0, which turns the swap into a plain move.
  DrawSlot(target, dragged);
  DrawSlot(source, resting);
}

void MergeRoot::Sell(int slot) {
  // Read while the slot still holds the unit; after DrawSlot(slot, 0) it would be 0.
  const int level = MergeManager::Instance().LevelIn(slot);
  const BigInt price = MergeManager::Instance().GetSalePrice(level);
  AnalyticsController::UploadDeleteRoleEvent(level);
  LocalData::AddCoinCount(price);
  DrawSlot(slot, 0);
  EffectFactory::SpawnSaleEffect(trashIcon->Position(), *mergeEffectRoot);
  EffectFactory::SpawnFlyText(RewardType::金币, price, *trashIcon->Parent(), 0.3f);
  EventCenter::Broadcast(GameEvent::场上合成状态变化);
  AudioManager::Play(AudioName::删除);
}

void MergeRoot::Merge(int source, int target) {
  // Two units of level 3 leave the source empty and a 4 in the target.
  const int level = MergeManager::Instance().LevelIn(target) + 1;
  DrawSlot(source, 0);
  DrawSlot(target, level);
  LocalData::AddTaskProgressCountByType(TaskType::合成x次角色);

  HideItem(target);
  MergeEffect& effect =
      EffectFactory::SpawnMergeEffect(mergeItemSpawnPositions[target], level - 1, *mergeEffectRoot, itemScale);
  // The merged picture stays at zero size until the effect calls this. The handle is checked
  // because the board may be gone by then.
  effect.showNewImageAction = [board = Handle<MergeRoot>(this), target] {
    if (board) board->GrowItem(target);
  };

  if (level <= LocalData::MergeLevel()) {
    AudioManager::Play(AudioName::合成);
  } else {
    // Raised before the broadcast, since MergeManager answers that event by working out its
    // recommendation from MergeLevel.
    LocalData::SetMergeLevel(level);
    UIManager::Instance().OpenPanel<NewMergePanel>(level);
    EventCenter::Broadcast(GameEvent::解锁新角色);
  }
  EventCenter::Broadcast(GameEvent::场上合成状态变化);
}

}  // namespace tg
