#pragma once

#include <array>
#include <vector>

#include "engine/math/math.h"

namespace tarnwick {

using Loop = std::vector<Vec2>;
using Triangle = std::array<Vec2, 3>;

/// Above zero where b points to the left of a.
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Above zero for a loop that runs anticlockwise.
float SignedArea(const Loop& loop);

/// Fills an anticlockwise outline, less its clockwise holes, with anticlockwise triangles.
std::vector<Triangle> Triangulate(Loop outline, std::vector<Loop> holes);

}  // namespace tarnwick
