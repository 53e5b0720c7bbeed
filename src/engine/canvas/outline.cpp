/*
 * Stands for an object's shape by the bounds of its models, each kept with a matrix to the world.
 * SeenBy projects the corners of these boxes into one pixel rectangle, while DepthAt sends a ray
 * from the camera through a pixel. The rectangle can therefore hold pixels where DepthAt finds
 * nothing.
 */
#include "engine/canvas/outline.h"

#include <algorithm>

#include "engine/scene/camera.h"
#include "engine/scene/renderer.h"

namespace tarnwick {
namespace {

/// Adds the pixel of each corner in front of the near plane, and of each point where an edge passes through
/// it.
void Project(const Camera& camera, std::array<Vec3, 8> corners, Bounds& pixels) {
  const Vec3 eye = camera.Self().Position();
  const Vec3 forward = camera.Self().Forward();
  const auto beyondNear = [&](Vec3 point) { return glm::dot(point - eye, forward) - camera.nearClip; };
  for (size_t i = 0; i < corners.size(); ++i) {
    const float here = beyondNear(corners[i]);
    // A point behind the near plane has no useful pixel; the edge crossings below stand in for it.
    if (here < 0) continue;
    pixels.Add(camera.WorldToScreen(corners[i]));
    // Counts on Corners numbering its points with one bit per axis, so that flipping a bit follows
    // an edge.
    for (const size_t neighbour : {i ^ 1U, i ^ 2U, i ^ 4U}) {
      const float there = beyondNear(corners[neighbour]);
      // With 3 in front and -1 behind, the crossing is 3/4 of the way along.
      if (there < 0)
        pixels.Add(camera.WorldToScreen(glm::mix(corners[i], corners[neighbour], here / (here - there))));
    }
  }
}

/// How many steps from its origin a ray enters a box.
std::optional<float> Enter(const Bounds& box, Vec3 origin, Vec3 step) {
  const Vec3 toMin = (box.min - origin) / step;
  const Vec3 toMax = (box.max - origin) / step;
  const Vec3 in = glm::min(toMin, toMax);
  const Vec3 out = glm::max(toMin, toMax);
  // The 0 is for an origin inside the box. Entering x at 2 and y at 3 gives 3, a miss if any axis
  // is left before that.
  const float entry = std::max({0.0f, in.x, in.y, in.z});
  return entry <= std::min({out.x, out.y, out.z}) ? std::optional(entry) : std::nullopt;
}

}  // namespace

// The object itself is taken even when inactive; an inactive child is left out with all below it.
void Outline::Add(const Object& object) {
  const auto* renderer = object.TryGet<Renderer>();
  if (renderer && renderer->GetModel())
    m_Boxes.push_back({renderer->GetModel()->bounds, object.WorldMatrix()});
  for (const auto& child : object.OwnedChildren()) {
    if (child->IsActiveSelf()) Add(*child);
  }
}

float Outline::DistanceTo(Vec3 point) const {
  // Without boxes this is the result, so an empty outline is farther than any usual reach.
  float nearest = std::numeric_limits<float>::max();
  for (const Box& box : m_Boxes) {
    nearest = std::min(nearest, glm::distance(point, TransformPoint(box.toWorld, box.bounds.Center())));
  }
  return nearest;
}

Rect Outline::SeenBy(const Camera& camera) const {
  Bounds pixels;
  for (const Box& box : m_Boxes) {
    std::array<Vec3, 8> corners = box.bounds.Corners();
    for (Vec3& corner : corners) corner = TransformPoint(box.toWorld, corner);
    Project(camera, corners, pixels);
  }
  const Rect seen = Rect{pixels.min, pixels.max}.Intersection(camera.PixelRect());
  return seen.IsEmpty() ? Rect{} : seen;
}

std::optional<float> Outline::DepthAt(const Camera& camera, Vec2 pixel) const {
  const Vec3 eye = camera.Self().Position();
  const Vec3 step = camera.ScreenToWorld(Vec3(pixel, 1)) - eye;
  std::optional<float> nearest;
  for (const Box& box : m_Boxes) {
    const Mat4 toBox = glm::inverse(box.toWorld);
    // The step shrinks or grows with the box's space and is not normalised, so counts from boxes
    // of different scales compare directly.
    const std::optional<float> depth = Enter(box.bounds, TransformPoint(toBox, eye), toBox * Vec4(step, 0));
    if (depth && (!nearest || depth < nearest)) nearest = depth;
  }
  return nearest;
}

}  // namespace tarnwick
