#pragma once

#include <optional>
#include <span>
#include <unordered_map>

#include "render/gl/geometry.h"
#include "render/mesh/mesher.h"
#include "render/scene/drawn_part.h"
#include "render/scene/frustum.h"

namespace tarnwick {

/// Where parts are seen from. Triangles that turn their back on it, or lie outside what it sees, need not be
/// drawn.
struct Viewpoint {
  Vec4 place{0};     ///< A point; or, with w = 0, the direction in which it lies infinitely far away.
  float leeway = 0;  ///< How far from there it may really be.
  std::optional<Frustum> sees;  ///< Or everything.

  /// The same for all eyes that are close together, so that a slow drift costs little merging.
  static Viewpoint Near(Vec3 eye);
  /// Of a parallel projection.
  static Viewpoint Of(const Mat4& framing);

  bool MaySee(Vec3 a, Vec3 b, Vec3 c) const;
};

/// Draws any number of parts with one call, by merging the triangles that face the viewer. A batch is kept
/// for as long as the same parts are drawn unchanged in every frame, so a view at rest costs no merging.
class BatchCache {
 public:
  /// What a batch's vertices hold: all that the surfaces are shaded with, or where they are, which is all
  /// that depths are drawn from.
  enum class Contents { kLit, kPositions };

  explicit BatchCache(Contents contents) : m_Contents(contents) {}

  void Draw(std::span<const DrawnPart* const> parts, const Viewpoint& viewpoint, DrawStats& stats);
  /// Drops the batches that were not drawn since the last call.
  void EndFrame();

 private:
  struct Batch {
    Geometry geometry;
    size_t corners = 0;
    bool drawn = true;
  };

  Batch Merge(std::span<const DrawnPart* const> parts, const Viewpoint& viewpoint);
  void AppendTriangles(const MeshPart& mesh, const MeshPlacement& placement, const Viewpoint& viewpoint);
  void AppendVertices(const DrawnPart& part, const MeshPlacement& placement);
  void AppendPositions();

  Contents m_Contents;
  std::unordered_map<uint64_t, Batch> m_Batches;
  std::vector<LitVertex> m_Vertices;
  std::vector<Vec3> m_MergedPositions;
  size_t m_Merged = 0;  ///< Vertices so far.
  std::vector<uint32_t> m_Indices;

  // For each vertex of the part that is being appended.
  std::vector<Vec3> m_Positions;
  std::vector<uint32_t> m_NewIndex;
};

}  // namespace tarnwick
