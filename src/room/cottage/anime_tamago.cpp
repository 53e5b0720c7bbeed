/*
 * Plays one egg as a chain of timed steps: the two halves turn apart, the end of the left half's
 * turn starts the yolk's fall, and the whole object destroys itself shortly after.
 */
#include "room/cottage/anime_tamago.h"

#include "engine/time/tweens.h"

namespace tarnwick {

void QuorAnimeTamago::Describe(Description& d) {
  d.Setting(FIELD(m_TamagoLObj));
  d.Setting(FIELD(m_TamagoRObj));
  d.Setting(FIELD(m_TamagoKimiObj));
}

void QuorAnimeTamago::WaruTamago(float dropPos, float dropTime) {
  PlayOwnSound();
  // Both halves take 0.3 s, so one completion stands for the pair.
  TurnBy(*m_TamagoLObj, {0, 0, 20}, 0.3f).OnComplete(*this, [=, this] { DropKimi(dropPos, dropTime); });
  TurnBy(*m_TamagoRObj, {0, 0, -20}, 0.3f);
}

void QuorAnimeTamago::DropKimi(float dropPos, float dropTime) {
  MoveWorldTo(*m_TamagoKimiObj, Axis::Y, dropPos, dropTime).Ease(Ease::Linear);
  // The extra 0.2 s leaves the yolk visible after it lands.
  After(dropTime + 0.2f, [this] { Self().Destroy(); });
}

}  // namespace tarnwick
