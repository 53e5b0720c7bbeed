#pragma once

#include "render/mesh/lit_mesh.h"

namespace tarnwick {

/// The part with its vertices snapped together in cells of a grid, as a far view cannot tell them apart:
/// each cell keeps one of its vertices, and triangles with two corners in one cell go.
MeshPart Coarsened(const MeshPart& part, float cell);

}  // namespace tarnwick
