#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "engine/routines/routine.h"
#include "engine/scene/object.h"

namespace tg {

class Image;
class SlotTouch;
class Text;

// The merge board as the player sees and touches it. It writes to MergeManager's slots itself and saves after every
// change. A dragged unit stays in its slot until it is dropped, so a drag that is cut short loses nothing.
//
// Dragging is in merge_root_drag.cpp and the buy button in merge_root_buying.cpp.
class MergeRoot final : public Component {
 public:
  void Bind(Binder& bind) override;

  // Draws every slot from the saved board.
  void InitMergeStage();
  // Shows a new unit popping into the slot.
  void AddMergeItem(int slot, int level);

  void OnBeginDrag(int slot, Vec2 pointer);
  void OnDraging(Vec2 currentMousePos);
  // Drops the unit on a slot or on SlotTouch::kTrash. Any other index cancels the drag.
  void OnEndDrag(int slot);
  void CancelDrag() { OnEndDrag(-1); }

  void OnClickBuyButton();
  void UpdateBuyButton();

  // Each of the first four has one child for each slot, in slot order.
  Handle<Object> mergeSlotRoot, mergeItemRoot, mergeItemLevelTextRoot, floatingWordTextRoot;
  Handle<Image> moveItemImage;
  Handle<Object> mergeEffectRoot, trashIcon;
  Handle<Object> speedUpButton, doubleEarningButton, buyButton, buyButtonGuideHand, shopButton;
  std::vector<SpritePtr> slotSprites;  // Normal, highlighted.
  std::vector<Handle<Image>> itemImages;
  std::vector<Handle<Text>> levelTextList;
  std::vector<Handle<Object>> floatingWordItemList;
  std::vector<Handle<SlotTouch>> mergeSlots;
  bool isAdBuyButton = false;  // The coins fall short, so the buy button offers more for a video.

 private:
  static constexpr Color normalColor{1, 1, 1, 1}, halfTransparentColor{1, 1, 1, 0.5f}, transparentColor{1, 1, 1, 0};

  void OnCreate() override;
  void OnFrame() override;

  void DrawSlot(int slot, int level);
  void HideItem(int slot);
  void GrowItem(int slot);
  void UpdateFloatingWords();

  void Drop(int source, int target);
  void Sell(int slot);
  void Merge(int source, int target);

  Routine OfferCoins(bool withWindow);

  std::vector<Vec2> mergeItemSpawnPositions;
  float itemScale = 1;
  Vec2 lastMousePos;
};

}  // namespace tg
