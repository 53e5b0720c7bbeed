/*
 * Adds four message bindings and the reach to what the base class describes.
 */
#include "engine/canvas/drag_target.h"

namespace tarnwick {

void DragTarget::Describe(Description& d) {
  PointerHandler::Describe(d);
  Binding(d, "onTap", m_OnTap);
  Binding(d, "onBeginDrag", m_OnBeginDrag);
  Binding(d, "onDrag", m_OnDrag);
  Binding(d, "onEndDrag", m_OnEndDrag);
  d.Setting("reach", m_Reach);
}

}  // namespace tarnwick
