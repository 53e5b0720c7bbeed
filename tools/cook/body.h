#pragma once

#include "cook/swatches.h"

namespace tarnwick::cook {

/// Models as triangles in the world, in the order of their pieces. A vertex's tint is its whole colour.
struct Body {
  void Add(const Model& model, const Mat4& matrix, Swatches& swatches);

  std::vector<Vertex> vertices;
  std::vector<uint32_t> triangles;
  std::vector<uint32_t> opaque;   ///< The triangles that stop light.
  std::vector<uint32_t> casters;  ///< Those of them that also stop the key light.
  Bounds bounds;
};

}  // namespace tarnwick::cook
