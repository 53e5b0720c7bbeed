#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Covers the view of the camera on its object. The cover closes as the cutoff rises from 0 to kCovered, and
/// opens again as it falls from there to kUncovered.
class ScreenTransition : public Component {
 public:
  static constexpr float kCovered = 2.5f;
  static constexpr float kUncovered = 1.8f;

  void SetTransitioning(bool on) { m_Transitioning = on; }
  bool IsTransitioning() const { return m_Transitioning; }
  void SetCutoff(float cutoff);

  /// From 0 for an open view to 1 for a hidden one.
  float Cover() const;

 private:
  bool m_Transitioning = false;
  bool m_Opening = false;
  float m_Cutoff = 0;
};

}  // namespace tarnwick
