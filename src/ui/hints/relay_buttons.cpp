/*
 * Forwards button taps to the parent object and keeps the right button's arrow moving while it is
 * enabled.
 */
#include "ui/hints/relay_buttons.h"

#include "engine/time/tweens.h"
#include "ui/layout.h"

namespace tarnwick {

void RelayButton::Describe(Description& d) {
  d.Message(m_Message, [this] { Self().Parent()->Send(m_Message); });
  d.Sends("", "..", m_Message);
}

void HintRightButton::OnEnable() {
  constexpr float kSlide = 10;
  const Ref<Object> arrow = Find("RightImageObj/Image");
  // Every enabling starts the slide from the left again.
  Place(arrow, -kSlide, 0);
  tween = MoveTo(*arrow, Axis::X, kSlide, 0.5f).Loop(kForever);
}

}  // namespace tarnwick
