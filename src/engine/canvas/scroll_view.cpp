#include "engine/canvas/scroll_view.h"

#include <algorithm>

#include "engine/canvas/placement.h"

namespace tarnwick {
namespace {

/// The seconds in which a glide slows to a third; it covers its first speed times this.
constexpr float kGlideTime = 0.2f;
/// The seconds over which a drag's speed is averaged.
constexpr float kSpeedTime = 0.05f;
constexpr float kRestSpeed = 4;

}  // namespace

void ScrollView::Describe(Description& d) {
  d.Setting("vertical", m_Vertical);
  d.FindsChild("Content");
}

float ScrollView::Range() const {
  const Placement view = PlacementOf(Self());
  const Vec2 excess = PlaceWithin(view, *m_Content).area.Extent() - view.area.Extent();
  return std::max(0.0f, m_Vertical ? excess.y : excess.x);
}

void ScrollView::GlideBy(float distance) { m_Speed = distance / kGlideTime; }

void ScrollView::OnBeginDrag(Vec2 start) {
  m_Dragging = true;
  m_Speed = 0;
  m_Pointer = Along(start);
  m_OffsetLastFrame = m_Offset;
}

void ScrollView::OnDrag(Vec2 point) {
  const float before = std::exchange(m_Pointer, Along(point));
  MoveTo(m_Offset + m_Pointer - before);
}

// Content that has moved is held within its range even at rest, since it may shrink.
void ScrollView::Update(float seconds) {
  if (m_Dragging) return MeasureSpeed(seconds);
  if (m_Speed != 0 || m_Offset > 0) Glide(seconds);
}

void ScrollView::MeasureSpeed(float seconds) {
  const float moved = m_Offset - std::exchange(m_OffsetLastFrame, m_Offset);
  if (seconds > 0) m_Speed = std::lerp(moved / seconds, m_Speed, std::exp(-seconds / kSpeedTime));
}

void ScrollView::Glide(float seconds) {
  const float slowed = m_Speed * std::exp(-seconds / kGlideTime);
  const float goal = m_Offset + (m_Speed - slowed) * kGlideTime;
  MoveTo(goal);
  m_Speed = m_Offset == goal && std::abs(slowed) > kRestSpeed ? slowed : 0;
}

void ScrollView::MoveTo(float offset) {
  m_Offset = std::clamp(offset, 0.0f, Range());
  m_Content->SetLocalPosition(Vec3(Direction() * m_Offset, 0));
}

float ScrollView::Along(Vec2 pixel) const {
  return glm::dot(PlacementOf(Self()).ToLocal(pixel), Direction());
}

}  // namespace tarnwick
