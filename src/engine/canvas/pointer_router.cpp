/*
 * Takes queued pointer events in order and turns them into calls on handlers. A down event finds
 * the tap and drag handlers under the pointer and keeps them in m_Press, moves may turn that press
 * into a drag, and an up event ends it. Calls go through Tell, which skips an empty reference and
 * runs the rest inside the handler's Guard.
 */
#include "engine/canvas/pointer_router.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/hit_test.h"

namespace tarnwick {
namespace {

template <class... Point>
void Tell(const Ref<PointerHandler>& handler, void (PointerHandler::*event)(Point...), Point... point) {
  if (handler) handler->Guard([&] { (*handler.*event)(point...); });
}

}  // namespace

void PointerRouter::Dispatch() {
  while (!m_Queue.empty()) {
    const PointerEvent event = m_Queue.front();
    m_Queue.pop_front();
    // An up event moves first too, so a drag reaches its last point and the tap is tested there.
    event.phase == PointerEvent::Down ? Down(event.position) : Move(event.position);
    if (event.phase == PointerEvent::Up) return Release(true);
  }
}

void PointerRouter::Down(Vec2 position) {
  Release(false);  // The last release may have been lost outside the window.
  m_Position = position;
  const Hit hit = HitTest(m_World).At(position);
  m_Press = {position, hit.tap, hit.drag};
  Tell(m_Press.tap, &PointerHandler::OnPointerDown, position);
}

void PointerRouter::Move(Vec2 position) {
  // The position is stored even when the rest is skipped, because Release needs it.
  if (std::exchange(m_Position, position) == position || !m_Press.drag || !m_Press.drag->IsActive()) return;
  const float threshold = kDragThreshold * PixelsPerUnit(CanvasViewport(m_World).Extent());
  if (!m_Press.dragging && glm::distance(position, m_Press.start) >= threshold) BeginDrag();
  if (m_Press.dragging) Tell(m_Press.drag, &PointerHandler::OnDrag, position);
}

void PointerRouter::BeginDrag() {
  m_Press.dragging = true;
  // A separate tap handler gives up the press here and can no longer be tapped; one that takes
  // both keeps it.
  if (m_Press.tap != m_Press.drag) Tell(std::exchange(m_Press.tap, nullptr), &PointerHandler::OnPointerUp);
  Tell(m_Press.drag, &PointerHandler::OnBeginDrag, m_Press.start);
}

void PointerRouter::Release(bool mayTap) {
  const Press press = std::exchange(m_Press, {});
  // Tested before OnPointerUp runs, since that call may change what lies under the pointer.
  const bool tapped = mayTap && press.tap && HitTest(m_World).At(m_Position).tap == press.tap;
  Tell(press.tap, &PointerHandler::OnPointerUp);
  if (tapped) Tell(press.tap, &PointerHandler::OnTap);
  if (press.dragging) Tell(press.drag, &PointerHandler::OnEndDrag);
}

}  // namespace tarnwick
