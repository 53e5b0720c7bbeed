/*
 * Gives up the box's contents one tap at a time, using saved events for what was taken and a flag
 * for whether the false bottom is open during this visit.
 */
#include "room/floor1/box_screen.h"

#include "room/floor1/shikake_1f.h"

namespace tarnwick {

void QuorShikakeBoxScreen::OnBoxScreen() {
  if (IsEventSet(Event::kFalseBottomCoinTaken)) return;
  if (!IsEventSet(Event::kLetterBoxCrystalTaken))
    return Take(Item::kLetterBoxCrystal, Event::kLetterBoxCrystalTaken);
  // The exchange returns the old flag: the first tap gets false and opens the bottom, the next
  // gets true and takes the coin.
  if (std::exchange(m_OnOpenSokoFuta, true)) return Take(Item::kLastRingCoin, Event::kFalseBottomCoinTaken);
  Gimmick(QuorShikake1F::kName)->Send("OpenShikakeBoxSokoFuta");
}

// The flag dies with the screen, so an opened bottom is shut again to match.
void QuorShikakeBoxScreen::OnDestroy() {
  if (m_OnOpenSokoFuta) Gimmick(QuorShikake1F::kName)->Send("ModosuShikakeBoxSokoFuta");
}

}  // namespace tarnwick
