#pragma once

#include "render/mesh/lit_mesh.h"
#include "render/picture_cache.h"

namespace tarnwick {

/// A part of a model's mesh as it stands and is painted in the world.
struct DrawnPart {
  const MeshPart* mesh = nullptr;
  Mat4 matrix{1};
  Bounds bounds;  ///< In the world.
  Color color;
  Color emission;
  std::shared_ptr<const PictureCache::Picture> picture;
  bool restless = false;  ///< It changed a moment ago, and so is likely to change again.
  uint64_t stamp = 0;     ///< Changes with the mesh, the matrix or the colours.
  uint64_t finest = 0;    ///< The stamp of the part at its finest, which its coarser copies share.

  /// Its picture lets the surface behind show through.
  bool IsDecal() const { return picture && picture->hasAlpha; }
  bool IsTranslucent() const { return mesh->surface.translucent || color.a < 1; }
  bool CastsShadow() const { return mesh->surface.castsShadow && !IsDecal() && color.a > 0.5f; }
};

using PartList = std::vector<const DrawnPart*>;

}  // namespace tarnwick
