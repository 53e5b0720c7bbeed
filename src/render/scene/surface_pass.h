#pragma once

#include <map>

#include "render/scene/batch_cache.h"
#include "render/scene/lighting.h"
#include "render/scene/matcap.h"
#include "render/scene/shot.h"

namespace tarnwick {

/// What a view shows of one area.
struct LitArea {
  PartList parts;
  Lighting lighting;
  const Texture& shadows;
  Rect window;  ///< The part of the view in which it shows.
  /// Seen from afar, and so lit by its lamps' steady light: it may be kept as drawn while it stays the same.
  bool steady = false;
  std::optional<Frustum> drawnWithin;  ///< Triangles wholly outside are left out; or none are.
};

/// Draws the parts of models, with one call for all that share a shader and a picture.
class SurfacePass {
 public:
  SurfacePass(BatchCache& batches, DrawStats& stats) : m_Batches(batches), m_Stats(stats) {}

  void DrawSolid(const Shot& shot, const LitArea& area);
  /// Decals, and then what is translucent from back to front. Blending is set by the caller.
  void DrawBlended(const Shot& shot, const LitArea& area);

 private:
  struct Variant {
    bool blended = false;
    Finish finish = Finish::Matte;
    bool pictured = false;

    auto operator<=>(const Variant&) const = default;
  };

  static Variant VariantOf(const DrawnPart& part);
  void DrawRuns(const Shot& shot, const LitArea& area, const PartList& parts);
  void UseProgram(Variant variant, const Shot& shot, const Lighting& lighting);
  void DrawRun(std::span<const DrawnPart* const> run, const Viewpoint& viewpoint);

  BatchCache& m_Batches;
  DrawStats& m_Stats;
  Texture m_Matcap{PaintMatcap()};
  std::map<Variant, Program> m_Programs;
  int m_UnflushedTriangles = 0;
};

}  // namespace tarnwick
