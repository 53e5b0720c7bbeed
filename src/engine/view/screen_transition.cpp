/*
 * Turns the cutoff into a share of cover, measured from a different zero for closing and for
 * opening.
 */
#include "engine/view/screen_transition.h"

#include <algorithm>

namespace tarnwick {

void ScreenTransition::SetCutoff(float cutoff) {
  if (cutoff != m_Cutoff) m_Opening = cutoff < m_Cutoff;
  m_Cutoff = cutoff;
}

float ScreenTransition::Cover() const {
  // A cutoff of 2.15 gives 0.5 while opening but 0.86 while closing.
  const float open = m_Opening ? kUncovered : 0;
  return m_Transitioning ? std::clamp((m_Cutoff - open) / (kCovered - open), 0.0f, 1.0f) : 0;
}

}  // namespace tarnwick
