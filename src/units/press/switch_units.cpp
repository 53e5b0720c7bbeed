/*
 * Turns each switch's value into a slide or a tilt through SideOf. Show sets it at once, while
 * ShowChange animates it and keeps the unit busy meanwhile.
 */
#include "units/press/switch_units.h"

#include "units/feedback.h"

namespace tarnwick {

void UnitShikakeToggle5::Describe(Description& d) {
  TwoWayUnit::Describe(d);
  d.Setting(FIELD(m_CenterPos));
  d.Setting(FIELD(m_MoveValue));
}

void UnitShikakeToggle5::Show(int position) {
  SetCoordinate(m_Parts[position], Axis::X, ButtonPos(position));
}

void UnitShikakeToggle5::ShowChange(int position, int) {
  BusyDuring(MoveTo(m_Parts[position], Axis::X, ButtonPos(position), kMoveSeconds));
}

void LeverUnit::Describe(Description& d) {
  TwoWayUnit::Describe(d);
  d.Setting(FIELD(Type));
}

void LeverUnit::ShowChange(int position, int) {
  BusyDuring(TurnWorldTo(m_Parts[position], ButtonRotate(position), kMoveSeconds));
}

Vec3 LeverUnit::ButtonRotate(int position) const {
  constexpr float kTilt = 35;
  // The values 0, 1, 2 and 3 give the angles 0, -35, 0 and 35.
  return AngleAbout(Type, SideOf(position) * kTilt);
}

}  // namespace tarnwick
