#pragma once

// The inventory's share of the record: the slots of the bar and the items' states. Changes are stored at
// once.

#include <vector>

#include "core/items/item_info.h"

namespace tarnwick {

class World;

/// In the order of their slots.
std::vector<int> ItemsInBar();
/// Closes the gaps and puts the item last; false if the bar is full.
bool TakeSlot(int itemNo);
/// Puts another item, or kEmptySlot, in an item's place; false if it has none.
bool ReplaceInSlot(int itemNo, int replacement);
/// The old item is used up. The new one, in `state`, takes its slot and its cell.
void ChangeItemInBar(World& world, const ChangeItemInfo& change, int state);

/// It was never taken, or has been used up.
bool CanBeTaken(int itemNo);
/// Every item in this state becomes one that is merely held.
void ReturnToBar(int state);

/// How far the inner ring of one of the three coins has been turned.
float CoinRingAngle(int coinIndex);

}  // namespace tarnwick
