/*
 * Offers the settings that a press style needs and plays its pulse or push. Play does not check
 * whether the button should move; MovesButton tells that.
 */
#include "units/press_feedback.h"

#include "units/feedback.h"

namespace tarnwick {

using Kind = PressStyle::Kind;

void PressFeedback::Describe(Description& d) {
  if (m_Style.kind == Kind::Still) return;
  d.Setting(m_Style.setting, m_Style.amount);
  if (m_Style.kind == Kind::Pulse) return;
  if (m_Style.kind == Kind::OptionalPressIn) d.Setting(FIELD(m_OnMoveButton));
  d.Setting(FIELD(OsuHoko));
  // Relies on the order of Hoko: a Level style ends at left, so up and down, which come later, are
  // refused.
  d.Requires(OsuHoko <= m_Style.lastHoko, "its buttons cannot be pushed up or down");
}

bool PressFeedback::MovesButton() const {
  return m_Style.kind == Kind::OptionalPressIn ? m_OnMoveButton : m_Style.kind != Kind::Still;
}

Tween PressFeedback::Play(Object& button) const {
  return m_Style.kind == Kind::Pulse ? Pulse(button, m_Style.amount) : Push(button, SetMoveValue(button));
}

Vec3 PressFeedback::SetMoveValue(const Object& button) const {
  // The order must match Hoko, whose value is the index.
  const std::array directions{kForward, -kForward, kRight, -kRight, kUp, -kUp};
  return button.Rotation() * directions[static_cast<int>(OsuHoko)] * m_Style.amount;
}

}  // namespace tarnwick
