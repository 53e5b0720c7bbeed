/*
 * Holds the geometry that the shapes share: grids of triangles, smoothed curves, bounds and
 * angles. A shape hands AddGrid a function that makes one vertex, and AddGrid passes its triangles
 * through AddTriangle, which leaves out collapsed ones. Shapes may therefore let a whole row or
 * column shrink to a point.
 */
#include "engine/shapes/meshing.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/spline.hpp>

namespace tarnwick {

// The three vertices must already be in the mesh. The cross product's length is twice the
// triangle's area.
void AddTriangle(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
  const Vec3 corner = mesh.vertices[a].position;
  const Vec3 area = glm::cross(mesh.vertices[b].position - corner, mesh.vertices[c].position - corner);
  if (glm::length(area) > 1e-8f) mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

void AddGrid(Mesh& mesh, Size cells, const std::function<Vertex(int column, int row)>& vertexAt) {
  for (int row = 0; row <= cells.y; ++row) {
    for (int column = 0; column <= cells.x; ++column) {
      const auto above = static_cast<uint32_t>(mesh.vertices.size());
      // With 2 cells across, a row has 3 vertices: vertex 4 has vertex 1 below it, giving 0, 3, 4
      // and 0, 4, 1. In row 0 the subtraction wraps, but the result goes unused. Counting from the
      // mesh's size lets a second grid follow the first.
      const uint32_t below = above - cells.x - 1;
      mesh.vertices.push_back(vertexAt(column, row));
      if (row == 0 || column == 0) continue;
      AddTriangle(mesh, below - 1, above - 1, above);
      AddTriangle(mesh, below - 1, above, below);
    }
  }
}

int StepCount(float steps, int least) { return std::max(least, static_cast<int>(std::lround(steps))); }

Vec3 Direction(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-12f ? vector / length : kUp;
}

std::vector<Vec3> SmoothCurve(std::span<const Vec3> points, int steps) {
  std::vector<Vec3> curve;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec3 from = points[i], to = points[i + 1];
    // An end without a neighbour gets one by mirroring, so two points alone give a straight line.
    const Vec3 before = i > 0 ? points[i - 1] : 2.0f * from - to;
    const Vec3 after = i + 2 < points.size() ? points[i + 2] : 2.0f * to - from;
    for (int step = 0; step < steps; ++step)
      curve.push_back(glm::catmullRom(before, from, to, after, 1.0f * step / steps));
  }
  // Each span adds its start but not its end, so n points become (n - 1) * steps + 1.
  curve.push_back(points.back());
  return curve;
}

Bounds BoundsOf(std::span<const Vec3> points, float margin) {
  Bounds bounds;
  for (Vec3 point : points) bounds.Add(point);
  return {bounds.min - margin, bounds.max + margin};
}

Vec2 OnCircle(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

}  // namespace tarnwick
