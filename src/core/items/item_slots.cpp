/*
 * Keeps the bar's slots and the items' states in GameRecord, and saves what it changes.
 * ReplaceInSlot does the writing for both taking a slot and turning one item into another.
 */
#include "core/items/item_slots.h"

#include <algorithm>

#include "core/state/game_record.h"
#include "core/tags.h"
#include "engine/scene/world.h"

namespace tarnwick {

std::vector<int> ItemsInBar() {
  std::vector<int> items(GameRecord::itemTBL.begin(), GameRecord::itemTBL.end());
  std::erase(items, kEmptySlot);
  return items;
}

bool TakeSlot(int itemNo) {
  // Moves the items forward in their order and empties the rest: 5, empty, 12, empty becomes 5,
  // 12, empty, empty, and the new item lands in the third slot.
  std::ranges::fill(std::ranges::remove(GameRecord::itemTBL, kEmptySlot), kEmptySlot);
  return ReplaceInSlot(kEmptySlot, itemNo);
}

bool ReplaceInSlot(int itemNo, int replacement) {
  const auto slot = std::ranges::find(GameRecord::itemTBL, itemNo);
  if (slot == GameRecord::itemTBL.end()) return false;
  *slot = replacement;
  GameRecord::SaveItemTBLProc();
  return true;
}

void ChangeItemInBar(World& world, const ChangeItemInfo& change, int state) {
  GameRecord::itemInfo.at(change.beforeItemNo) = Const::ItemInfo::DELETE_ITEM;
  SaveItemState(change.afterItemNo, state);
  // The states change even for an item without a slot, but then no cell needs to hear of it.
  if (!ReplaceInSlot(change.beforeItemNo, change.afterItemNo)) return;
  for (const Ref<Object>& cell : world.FindAllWithTag(Tag::kItemCell)) cell->Send("ChangeItemImage", change);
}

bool CanBeTaken(int itemNo) {
  return ItemState(itemNo) == Const::ItemInfo::NO_ITEM || ItemState(itemNo) == Const::ItemInfo::DELETE_ITEM;
}

void ReturnToBar(int state) {
  // Without a match nothing is saved.
  if (std::ranges::count(GameRecord::itemInfo, state) == 0) return;
  std::ranges::replace(GameRecord::itemInfo, state, Const::ItemInfo::GET_ITEM);
  GameRecord::SaveItemInfoProc();
}

float CoinRingAngle(int coinIndex) {
  // Three steps make 3 * 45 = 135 degrees.
  return kCoinRingStepDegrees * static_cast<float>(GameRecord::shikakeCoinKaiten.at(coinIndex));
}

}  // namespace tarnwick
