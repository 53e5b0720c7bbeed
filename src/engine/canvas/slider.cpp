/*
 * Keeps a value within 0 to 1, shows it through the anchors of the fill and the handle, and
 * notifies the target when it changes. Presses and drags both arrive through OnDrag.
 */
#include "engine/canvas/slider.h"

#include <algorithm>

#include "engine/canvas/placement.h"

namespace tarnwick {

void Slider::Describe(Description& d) {
  PointerHandler::Describe(d);
  d.Setting("value", m_Value);
  d.Setting("fill", m_Fill);
  d.Setting("handle", m_Handle);
  Binding(d, "onChange", m_OnChange);
}

void Slider::SetValue(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  // An unchanged value ends here, so dragging on past an end of the track sends nothing more.
  if (std::exchange(m_Value, value) == value) return;
  ShowValue();
  Notify(m_OnChange, Ref<Slider>(this));
}

void Slider::OnDrag(Vec2 point) {
  const Placement track = PlacementOf(m_Handle ? *m_Handle->Self().Parent() : Self());
  // On a track from -50 to 150, a local x of 50 gives 100 / 200 = 0.5.
  SetValue((track.ToLocal(point).x - track.area.min.x) / track.area.Extent().x);
}

void Slider::ShowValue() {
  if (m_Fill) m_Fill->anchorMax.x = m_Value;
  if (m_Handle) m_Handle->anchorMin.x = m_Handle->anchorMax.x = m_Value;
}

}  // namespace tarnwick
