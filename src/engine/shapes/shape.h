#pragma once

#include <memory>

#include "engine/content/value.h"
#include "engine/math/bounds.h"
#include "engine/shapes/mesh.h"

namespace tarnwick {

/// One of the few solids that all models are made of. Its bounds are known without meshing it.
class Shape {
 public:
  virtual ~Shape() = default;

  virtual Bounds LocalBounds() const = 0;
  virtual Mesh BuildMesh() const = 0;
};

/// Reads `{ kind = "box", ... }`. Throws ContentError.
std::shared_ptr<const Shape> ReadShape(const Value& description);

}  // namespace tarnwick
