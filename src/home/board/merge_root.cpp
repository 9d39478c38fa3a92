/*
 * Draws the merge board and shows its income words. OnCreate lines up the children of the four
 * roots by slot index, so that one slot number reaches the touch area, picture, level text and
 * income word. DrawSlot changes MergeManager's record and the picture together, and leaves saving
 * and broadcasting to its callers. A timer drives the income words, using the time that each
 * MergeItemInfo has gathered.
 */
#include "home/board/merge_root.h"

#include "battle/effects/effect_factory.h"
#include "core/events/event_center.h"
#include "core/events/game_event.h"
#include "core/resources/resource_loader.h"
#include "core/timer/timer.h"
#include "core/values/number_utils.h"
#include "data/game_constant.h"
#include "data/local_data.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"
#include "engine/tweens/tweens.h"
#include "home/board/merge_manager.h"
#include "home/board/slot_touch.h"

namespace tg {
namespace {

// Both the timer's interval and the time that each pass adds, so the two have to stay equal.
constexpr float kWordPassSeconds = 0.1f;

void FloatUp(Object& word) {
  // Ends a rise that is still under way before restY is read, as a height taken in mid-rise would
  // become the new resting place.
  tween::CompleteAll(word);
  word.SetActive(true);
  const float restY = word.LocalPosition().y;
  tween::MoveY(word, restY + 100, 0.5f).Then([&word, restY] {
    word.SetLocalY(restY);
    word.SetActive(false);
  });
}

}  // namespace

void MergeRoot::Bind(Binder& bind) {
  bind.Field("mergeSlotRoot", mergeSlotRoot);
  bind.Field("mergeItemRoot", mergeItemRoot);
  bind.Field("mergeItemLevelTextRoot", mergeItemLevelTextRoot);
  bind.Field("floatingWordTextRoot", floatingWordTextRoot);
  bind.Field("moveItemImage", moveItemImage);
  bind.Field("mergeEffectRoot", mergeEffectRoot);
  bind.Field("trashIcon", trashIcon);
  bind.Field("speedUpButton", speedUpButton);
  bind.Field("doubleEarningButton", doubleEarningButton);
  bind.Field("buyButton", buyButton);
  bind.Field("buyButtonGuideHand", buyButtonGuideHand);
  bind.Field("shopButton", shopButton);
  bind.Field("slotSprites", slotSprites);
  bind.Field("itemScale", itemScale);
  bind.Handler("OnClickBuyButton", &MergeRoot::OnClickBuyButton);
}

void MergeRoot::OnCreate() {
  EventCenter::AddListener(GameEvent::更新购买按钮, *this, &MergeRoot::UpdateBuyButton);
  Timer::SetInterval(*this, kWordPassSeconds, &MergeRoot::UpdateFloatingWords);
  for (int slot = 0; slot < GameConstant::SlotCount; ++slot) {
    Object& item = *mergeItemRoot->Children().at(slot);
    mergeSlots.emplace_back(&mergeSlotRoot->Children().at(slot)->Require<SlotTouch>());
    itemImages.emplace_back(&item.Require<Image>());
    levelTextList.emplace_back(mergeItemLevelTextRoot->Children().at(slot)->GetInChildren<Text>(Search::All));
    floatingWordItemList.emplace_back(floatingWordTextRoot->Children().at(slot));
    item.SetLocalScale(itemScale);
    // Local positions, taken once the scale is set. The buy and merge effects are spawned there.
    mergeItemSpawnPositions.emplace_back(item.LocalPosition());
  }
}

void MergeRoot::InitMergeStage() {
  MergeManager& model = MergeManager::Instance();
  // Reads the record from the save again; DrawSlot then writes each level back as it draws it.
  model.RestoreBoard();
  for (int slot = 0; slot < GameConstant::SlotCount; ++slot) DrawSlot(slot, model.LevelIn(slot));
}

void MergeRoot::AddMergeItem(int slot, int level) {
  DrawSlot(slot, level);
  // DrawSlot leaves the picture's scale alone, so it is set to zero here for GrowItem to have
  // something to grow from.
  HideItem(slot);
  GrowItem(slot);
  EffectFactory::SpawnBuyEffect(mergeItemSpawnPositions[slot], *mergeEffectRoot);
  EventCenter::Broadcast(GameEvent::场上合成状态变化);
  LocalData::SetSlotItemLevels();
}

void MergeRoot::DrawSlot(int slot, int level) {
  // The record is written along with the picture, so passing level 0 empties the slot in both.
  MergeManager::Instance().SetSlot(slot, level);
  Image& image = *itemImages[slot];
  image.sprite = level > 0 ? ResourceLoader::LoadHeroHeaderByLevel(level) : nullptr;
  image.color = level > 0 ? normalColor : transparentColor;
  mergeItemLevelTextRoot->Children()[slot]->SetActive(level > 0);
  levelTextList[slot]->SetText(std::to_string(level));
}

void MergeRoot::HideItem(int slot) {
  // A tween left running would go on changing the scale after it was set to zero.
  tween::KillAll(itemImages[slot]->Self());
  itemImages[slot]->Self().SetLocalScale(0);
}

void MergeRoot::GrowItem(int slot) {
  tween::KillAll(itemImages[slot]->Self());
  tween::ScaleTo(itemImages[slot]->Self(), itemScale, 0.3f).With(Ease::OutBack);
}

// The words are only for show: the model's ticker does the paying.
void MergeRoot::UpdateFloatingWords() {
  MergeManager& model = MergeManager::Instance();
  // During a speed-up the words come twice as often, each still showing the income of a full
  // interval, which matches the doubled pay.
  const float interval = GameConstant::FloatingWordInterval / (LocalData::SpeedUpTime() > 0 ? 2.0f : 1.0f);
  for (MergeItemInfo& info : model.mergeItemInfos) {
    if (info.level == 0) continue;
    info.floatingTime += kWordPassSeconds;
    if (info.floatingTime <= interval) continue;
    // Subtracting keeps the overshoot for the next word: with an interval of 2, a time of 2.1
    // leaves 0.1.
    info.floatingTime -= interval;
    const BigInt earned = model.GetCoinProfitBuyLevel(info.level) * GameConstant::FloatingWordInterval;
    Object& word = *floatingWordItemList[info.slotId];
    word.Child("Text").Require<Text>().SetText("+" + NumberUtils::BigIntegerToShowString(earned));
    FloatUp(word);
  }
}

}  // namespace tg
