#include "engine/canvas/button.h"

namespace tarnwick {

void Button::Describe(Description& d) {
  PointerHandler::Describe(d);
  Binding(d, "onTap", m_OnTap);
  Binding(d, "onDown", m_OnDown);
  Binding(d, "onUp", m_OnUp);
}

void Button::OnTap() {
  Notify(m_OnTap);
  // A copy, since a listener may add another.
  for (const Listener& listener : std::vector(m_Listeners)) {
    if (listener.owner) listener.owner->Guard(listener.action);
  }
}

}  // namespace tarnwick
