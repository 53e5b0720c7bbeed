#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace tarnwick {

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};    ///< (0, 0) is a picture's top left.
  Vec3 tint{1};  ///< Linear; multiplies the material's colour.
};

/// Triangles. For a triangle a, b, c the vector cross(b - a, c - a) points out of the surface.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
};

}  // namespace tarnwick
