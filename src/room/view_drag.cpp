/*
 * Turns drag messages into calls on the derived part, with a set m_Camera marking a drag under
 * way.
 */
#include "room/view_drag.h"

#include "engine/scene/world.h"

namespace tarnwick {

void ViewDrag::Describe(Description& d) {
  d.Message(METHOD(OnBeginDrag));
  d.Message("OnDrag", [this] {
    if (IsDragged()) OnDrag(GetWorld().PointerPosition() + m_Grip);
  });
  d.Message("OnEndDrag", [this] {
    if (IsDragged()) EndDragProc();
    // Cleared even if the screen has changed, so an abandoned drag cannot resume.
    m_Camera = nullptr;
  });
}

void ViewDrag::OnBeginDrag() {
  if (GameRecord::nowScreenNo != m_ScreenNo || !BeginDragProc()) return;
  m_Camera = Camera::Main(GetWorld());
  m_ScreenPos = m_Camera->WorldToScreen(Self().Position());
  m_Grip = StartPixel() - GetWorld().PointerPressStart();
}

}  // namespace tarnwick
