#pragma once

#include <vector>

#include "engine/time/tweens.h"

namespace tarnwick {

/// The axis about which a unit's dials turn, and the angles at which they stop.
class DialStops {
 public:
  /// Unless they are authored: eight stops that count down, or a clock's twelve.
  static DialStops OfDial() { return {8, -45}; }
  static DialStops OfClock() { return {12, 30}; }

  void Describe(Description& d);

  int Count() const { return std::ssize(m_KaitenKakudo); }
  void Place(Object& dial, int stop) const;
  /// Holds the input lock while it turns, and calls `done` on the unit's behalf.
  void Turn(Component& unit, Object& dial, int from, int to, std::function<void()> done) const;

 private:
  DialStops(int count, float step);

  Axis Type = Axis::X;
  std::vector<float> m_KaitenKakudo;
};

}  // namespace tarnwick
