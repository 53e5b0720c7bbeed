#pragma once

#include <span>
#include <unordered_map>

#include "render/gl/geometry.h"
#include "render/scene/drawn_part.h"

namespace tarnwick {

/// Draws any number of parts with one call, by merging them. A batch is kept for as long as the same parts
/// are drawn unchanged in every frame, so a view at rest costs no merging.
class BatchCache {
 public:
  void Draw(std::span<const DrawnPart* const> parts, DrawStats& stats);
  /// Drops the batches that were not drawn since the last call.
  void EndFrame();

 private:
  struct Batch {
    Geometry geometry;
    size_t corners = 0;
    bool drawn = true;
  };

  Batch Merge(std::span<const DrawnPart* const> parts);
  void Append(const DrawnPart& part);

  std::unordered_map<uint64_t, Batch> m_Batches;
  std::vector<LitVertex> m_Vertices;
  std::vector<uint32_t> m_Indices;
};

}  // namespace tarnwick
