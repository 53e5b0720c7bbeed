#pragma once

// What the shapes share when they turn into triangles.

#include <functional>
#include <span>

#include "engine/math/bounds.h"
#include "engine/shapes/mesh.h"

namespace tarnwick {

/// How often a material's picture repeats in a unit of length, on shapes that do not fit it to themselves.
inline constexpr float kRepeatsPerUnit = 0.4f;
/// The usual distance between vertices, which carry the baked light.
inline constexpr float kDefaultCell = 0.45f;
inline constexpr Vec3 kFront{0, 0, -1};

/// Adds nothing if the triangle has no area.
void AddTriangle(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c);

/// Adds `cells` quads. Seen from outside, columns run to the right and rows upwards.
void AddGrid(Mesh& mesh, Size cells, const std::function<Vertex(int column, int row)>& vertexAt);

/// The nearest whole number of steps, and at least `least`.
int StepCount(float steps, int least = 1);

/// Like glm::normalize, but a vector without length points up.
Vec3 Direction(Vec3 vector);

/// A smooth curve through the points, in `steps` pieces from each to the next.
std::vector<Vec3> SmoothCurve(std::span<const Vec3> points, int steps);

Bounds BoundsOf(std::span<const Vec3> points, float margin = 0);

/// The cosine and sine of an angle in degrees.
Vec2 OnCircle(float degrees);

}  // namespace tarnwick
