#pragma once

#include "engine/shapes/shape.h"

namespace tarnwick {

/// Adds what any shape may have:
/// - `uv_offset` shifts its picture;
/// - `dome` leans its normals outwards, so that a reflection sweeps across a flat face;
/// - `tint` lists washes of colour, laid one over another: `{ color, from, to }` fades in from one point to
/// the other,
///   `{ color, at, radius }` is a soft spot. The colour's alpha is the wash's strength.
std::shared_ptr<const Shape> Retouch(std::shared_ptr<const Shape> shape, const Value& description);

}  // namespace tarnwick
