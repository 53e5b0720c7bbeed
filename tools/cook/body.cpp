/*
 * Gathers models into one body of world-space triangles. For each piece, Add builds the mesh,
 * moves and colours it, and appends its indices to up to three lists that share one vertex array.
 */
#include "cook/body.h"

#include <algorithm>

#include "engine/shapes/meshing.h"

namespace tarnwick::cook {
namespace {

constexpr float kOpaqueCover = 0.9f;

bool IsSolid(Finish finish) {
  return finish == Finish::Matte || finish == Finish::Gloss || finish == Finish::Metal;
}

Mesh Placed(Mesh mesh, const Mat4& matrix, Vec3 color) {
  const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(matrix)));
  for (Vertex& vertex : mesh.vertices) {
    vertex = {TransformPoint(matrix, vertex.position), Direction(turn * vertex.normal), vertex.uv,
              vertex.tint * color};
  }
  // A mirroring matrix turns the triangles inside out. Reversing the indices restores their
  // winding: 0 1 2 becomes 2 1 0.
  if (glm::determinant(turn) < 0) std::ranges::reverse(mesh.indices);
  return mesh;
}

void Append(std::vector<uint32_t>& indices, const Mesh& mesh, size_t firstVertex) {
  for (const uint32_t index : mesh.indices) indices.push_back(index + firstVertex);
}

}  // namespace

void Body::Add(const Model& model, const Mat4& matrix, Swatches& swatches) {
  for (const Piece& piece : model.pieces) {
    const Vec4 color = swatches.Mean(*piece.material);
    const Mesh mesh = Placed(piece.shape->BuildMesh(), matrix * piece.matrix, color);
    const bool isOpaque = IsSolid(piece.material->finish) && color.a >= kOpaqueCover;
    // The indices are shifted by the number of vertices already there, so the new vertices go in
    // last: with 24 present, index 0 becomes 24.
    Append(triangles, mesh, vertices.size());
    if (isOpaque) Append(opaque, mesh, vertices.size());
    if (isOpaque && piece.material->castsShadow) Append(casters, mesh, vertices.size());
    vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
  }
  bounds.Add(model.bounds.Transformed(matrix));
}

}  // namespace tarnwick::cook
