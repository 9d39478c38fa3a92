/*
 * Turns the pointer signals of one slot into calls on the attached board. The board is looked up
 * at each event, so events without one are dropped. Both onDrop and onEndDrag end in OnEndDrag
 * with this object's own index, and the first to arrive settles the drag.
 */
#include "home/board/slot_touch.h"

#include "engine/scene/binder.h"
#include "engine/ui/pointer_relay.h"
#include "home/board/merge_manager.h"
#include "home/board/merge_root.h"

namespace tg {

void SlotTouch::Bind(Binder& bind) {
  bind.Field("slotIndex", slotIndex);
  bind.Optional("background", background);
}

void SlotTouch::OnCreate() {
  if (Self().Get<PointerRelay>()) return;
  PointerRelay& relay = Self().Add<PointerRelay>();
  const auto forward = [this](Signal<const PointerEvent&>& signal, auto call) {
    signal.Connect(*this, [call](const PointerEvent& event) {
      if (MergeRoot* board = MergeManager::Instance().mergeRoot) call(*board, event.position);
    });
  };
  const auto end = [this](MergeRoot& board, Vec2) { board.OnEndDrag(slotIndex); };
  forward(relay.onDrop, end);
  // The trash, like any negative index, takes drops but can't start a drag.
  if (slotIndex < 0) return;
  forward(relay.onBeginDrag, [this](MergeRoot& board, Vec2 pointer) { board.OnBeginDrag(slotIndex, pointer); });
  forward(relay.onDrag, [](MergeRoot& board, Vec2 pointer) { board.OnDraging(pointer); });
  forward(relay.onEndDrag, end);
}

}  // namespace tg
