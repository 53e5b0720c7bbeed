#pragma once

#include <vector>

#include "engine/shapes/material.h"
#include "engine/shapes/shape.h"

namespace tarnwick {

/// A shape in a material, placed in its model. The matrix may mirror it.
struct Piece {
  std::shared_ptr<const Shape> shape;
  std::shared_ptr<const Material> material;
  Mat4 matrix{1};
};

/// All the shapes that move as one object.
struct Model {
  std::vector<Piece> pieces;
  Bounds bounds;
  uint64_t hash = 0;        ///< Equal for equal models, in every run.
  uint64_t placedHash = 0;  ///< Also tells apart where their templates put them, as baked light must.
};

}  // namespace tarnwick
