#pragma once

// The inventory's share of the record: the slots of the bar and the items' states. Changes are stored at
// once.

#include <vector>

namespace tarnwick {

/// In the order of their slots.
std::vector<int> ItemsInBar();
/// Closes the gaps and puts the item last; false if the bar is full.
bool TakeSlot(int itemNo);
/// Puts another item, or kEmptySlot, in an item's place; false if it has none.
bool ReplaceInSlot(int itemNo, int replacement);

/// It was never taken, or has been used up.
bool CanBeTaken(int itemNo);
/// Every item in this state becomes one that is merely held.
void ReturnToBar(int state);

/// How far the inner ring of one of the three coins has been turned.
float CoinRingAngle(int coinIndex);

}  // namespace tarnwick
