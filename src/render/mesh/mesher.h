#pragma once

#include <span>

#include "engine/shapes/model.h"
#include "render/baked_light.h"
#include "render/mesh/lit_mesh.h"

namespace tarnwick {

/// Meshes the model's shapes and merges them into one part for each surface. Vertices for which there is no
/// baked light stand in the open.
LitMesh MeshModel(const Model& model, std::span<const BakedLight> light);

/// Cuts large parts into chunks, so that those out of view need not be drawn.
LitMesh SplitIntoChunks(const LitMesh& mesh);

/// Places vertices and triangles by a matrix, which may mirror them.
class Placement {
 public:
  explicit Placement(const Mat4& matrix);

  Vec3 Position(Vec3 position) const { return m_Linear * position + m_Offset; }
  Vec3 Normal(Vec3 normal) const { return glm::normalize(m_Normals * normal); }
  void AppendTriangles(std::span<const uint32_t> indices, size_t firstVertex,
                       std::vector<uint32_t>& to) const;

 private:
  glm::mat3 m_Linear;
  Vec3 m_Offset;
  bool m_Mirrors;
  glm::mat3 m_Normals;
};

}  // namespace tarnwick
