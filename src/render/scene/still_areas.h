#pragma once

#include <optional>

#include "render/gl/target.h"
#include "render/scene/cover_passes.h"
#include "render/scene/surface_pass.h"

namespace tarnwick {

/// The solid parts of the areas that are seen from afar, kept as they were drawn while the camera rests and
/// they stay the same: those seen through openings, which hold most of the triangles of such a view, and the
/// whole of a far view. What is near, the sky and what is blended in are drawn anew over them, since they
/// move.
class StillAreas {
 public:
  /// Changes with all that the solid parts of the steady areas are drawn with; 0 when there are none.
  static uint64_t StampOf(const Shot& shot, std::span<const LitArea> areas);
  /// Where the steady areas show.
  static Rect WindowOf(std::span<const LitArea> areas);

  /// Whether the target in use holds them again, within its clipping: they were kept with this stamp.
  bool Restore(uint64_t stamp, CoverPasses& covers) const;
  /// Whether they are worth keeping: the last frame's had the same stamp. A stamp of 0 is never settled.
  bool Settles(uint64_t stamp);
  /// Keeps what the target holds within `pixels`.
  void Keep(uint64_t stamp, const MultisampleTarget& target, Rect pixels, CoverPasses& covers);
  /// Lets go of the memory.
  void Forget();

 private:
  struct Kept {
    TextureTarget colors;
    TextureTarget depths;
    TextureTarget covered;  ///< The share of each pixel's samples that something covers.
  };

  std::optional<Kept> m_Kept;
  uint64_t m_KeptStamp = 0;
  uint64_t m_LastStamp = 0;
};

}  // namespace tarnwick
