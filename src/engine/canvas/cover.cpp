/*
 * Finds the screen rectangle around some objects or a box: CoveredOutline gathers the shapes, and
 * PixelRect enlarges what the main camera sees of them and pushes it inside the camera's view.
 */
#include "engine/canvas/cover.h"

#include "engine/scene/camera.h"

namespace tarnwick {
namespace {

/// For an object without shapes, which only marks a place.
constexpr Vec3 kMarkSize{0.01f};

Bounds BoxAround(Vec3 center, Vec3 size) { return {center - size / 2.0f, center + size / 2.0f}; }

Rect PushedInside(Rect frame, Vec2 center, Vec2 extent) {
  // Cut to the frame first, or clamp's lower limit could pass its upper one. In a frame from 0 to
  // 100, an extent of 20 about 95 moves to 90.
  extent = glm::min(extent, frame.Extent());
  return Rect::Around(glm::clamp(center, frame.min + extent / 2.0f, frame.max - extent / 2.0f), extent);
}

}  // namespace

void Cover::Describe(Description& d) {
  d.Setting("objects", m_Objects);
  d.Setting("boxCenter", m_BoxCenter);
  d.Setting("boxSize", m_BoxSize);
  d.Setting("padding", m_Padding);
  d.Setting("minSize", m_MinSize);
  d.Setting("square", m_Square);
}

Outline Cover::CoveredOutline() const {
  Outline outline;
  if (m_BoxCenter) outline.Add(BoxAround(*m_BoxCenter, m_BoxSize));
  for (const Ref<Object>& object : m_Objects) {
    if (!object) continue;
    Outline(*object).IsEmpty() ? outline.Add(BoxAround(object->Position(), kMarkSize)) : outline.Add(*object);
  }
  return outline;
}

Rect Cover::PixelRect(float pixelsPerUnit) const {
  const Ref<Camera> camera = Camera::Main(GetWorld());
  const Rect seen = camera ? CoveredOutline().SeenBy(*camera) : Rect{};
  // This also returns when there is no camera, which is followed below.
  if (seen.IsEmpty()) return {};
  // Padding counts on both sides: 20 pixels seen, with 5 units of padding at 2 pixels each, make
  // 40.
  Vec2 extent = glm::max(seen.Extent() + 2.0f * m_Padding * pixelsPerUnit, m_MinSize * pixelsPerUnit);
  if (m_Square) extent = Vec2(std::max(extent.x, extent.y));
  return PushedInside(camera->PixelRect(), seen.Center(), extent);
}

}  // namespace tarnwick
