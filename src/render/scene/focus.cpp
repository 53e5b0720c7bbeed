/*
 * Sends thirteen rays through a view and keeps, for each, the depth of the nearest opaque triangle
 * that faces it. The nine around the middle settle the subject and the sharp range; the four near
 * the edges can only push the background deeper. A ray that hits nothing reports the sky's depth.
 */
#include "render/scene/focus.h"

#include <algorithm>

namespace tarnwick {
namespace {

constexpr float kSkyDepth = 200;
constexpr std::array<Vec2, 9> kMiddleProbes{{{0, 0},
                                             {-0.4f, 0.02f},
                                             {0.4f, -0.02f},
                                             {0.02f, 0.2f},
                                             {-0.02f, -0.2f},
                                             {-0.3f, 0.15f},
                                             {0.3f, 0.15f},
                                             {-0.3f, -0.15f},
                                             {0.3f, -0.15f}}};
constexpr std::array<Vec2, 4> kEdgeProbes{{{-0.9f, 0.9f}, {0.9f, 0.9f}, {-0.9f, 0}, {0.9f, 0}}};

/// Its direction is as long as takes it one unit deeper into the view.
struct Ray {
  Vec3 origin;
  Vec3 direction;
};

// The ray is in the box from its latest entry to its earliest exit. An eye inside gives 0.
float DepthOfBox(const Ray& ray, const Bounds& box) {
  const Vec3 a = (box.min - ray.origin) / ray.direction;
  const Vec3 b = (box.max - ray.origin) / ray.direction;
  const Vec3 enters = glm::min(a, b);
  const Vec3 leaves = glm::max(a, b);
  const float depth = std::max({0.0f, enters.x, enters.y, enters.z});
  return depth <= std::min({leaves.x, leaves.y, leaves.z}) ? depth : kSkyDepth;
}

float DepthOfTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 across = glm::cross(ray.direction, c - a);
  const float facing = glm::dot(b - a, across);
  const float u = glm::dot(ray.origin - a, across);
  // Faces seen edge-on or from behind end here, so the division below never meets zero. Both u and
  // v are still scaled by facing, and so are held against it, not against 1.
  if (facing <= 0 || u < 0 || u > facing) return kSkyDepth;
  const Vec3 along = glm::cross(ray.origin - a, b - a);
  const float v = glm::dot(ray.direction, along);
  const float depth = glm::dot(c - a, along) / facing;
  return v >= 0 && u + v <= facing && depth > 0 ? depth : kSkyDepth;
}

float DepthOfPart(const Ray& ray, const DrawnPart& part) {
  const Mat4 inverse = glm::inverse(part.matrix);
  // The direction is left unnormalised, so a depth along the local ray is the same number as in
  // the world.
  const Ray local{TransformPoint(inverse, ray.origin), glm::mat3(inverse) * ray.direction};
  const MeshPart& mesh = *part.mesh;
  const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position; };
  float depth = kSkyDepth;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    depth = std::min(depth, DepthOfTriangle(local, corner(i), corner(i + 1), corner(i + 2)));
  }
  return depth;
}

float Probe(const View& view, Vec2 point, const PartList& parts) {
  const Vec3 sideways(point.x / view.projection[0][0], point.y / view.projection[1][1], 1);
  const Ray ray{view.eye, sideways * glm::mat3(view.view)};
  float depth = kSkyDepth;
  for (const DrawnPart* part : parts) {
    // A missed box gives the sky's depth, which is never below the depth so far, so misses and
    // boxes behind a nearer hit both skip the triangles.
    if (!part->IsTranslucent() && DepthOfBox(ray, part->bounds) < depth) {
      depth = std::min(depth, DepthOfPart(ray, *part));
    }
  }
  return depth;
}

}  // namespace

Focus FindFocus(const View& view, const PartList& parts) {
  std::array<float, kMiddleProbes.size()> depths{};
  std::ranges::transform(kMiddleProbes, depths.begin(),
                         [&](Vec2 point) { return Probe(view, point, parts); });
  // Sorted depths of 3, 3, 10, 10, 10, 11, 12, 200 and 200 give a subject of 10 and a sharp of 12.
  std::ranges::sort(depths);
  // A probe or two may slip past the subject; the rest decide.
  Focus focus{depths[2], depths[depths.size() - 3], depths.back()};
  for (const Vec2& point : kEdgeProbes)
    focus.background = std::max(focus.background, Probe(view, point, parts));
  return focus;
}

}  // namespace tarnwick
