#pragma once

#include <array>
#include <span>

#include "engine/shapes/model.h"
#include "render/baked_light.h"
#include "render/mesh/lit_mesh.h"

namespace tarnwick {

/// Meshes the model's shapes and merges them into one part for each surface. Vertices for which there is no
/// baked light stand in the open.
LitMesh MeshModel(const Model& model, std::span<const BakedLight> light);

/// Cuts large parts into chunks, so that those out of view need not be drawn, and measures how each chunk's
/// picture is stretched.
LitMesh SplitIntoChunks(const LitMesh& mesh);

/// See MeshPart::leastPictureRate.
float LeastPictureRate(const MeshPart& part);

/// Places vertices and triangles by a matrix, which may mirror them.
class MeshPlacement {
 public:
  explicit MeshPlacement(const Mat4& matrix);

  Vec3 Position(Vec3 position) const { return m_Linear * position + m_Offset; }
  Vec3 Normal(Vec3 normal) const { return glm::normalize(m_Normals * normal); }
  /// The three indices of a triangle, in the order that keeps its outside out.
  std::array<uint32_t, 3> Triangle(const uint32_t* corners) const {
    return {corners[0], corners[m_Mirrors ? 2 : 1], corners[m_Mirrors ? 1 : 2]};
  }

 private:
  glm::mat3 m_Linear;
  Vec3 m_Offset;
  bool m_Mirrors;
  glm::mat3 m_Normals;
};

}  // namespace tarnwick
