#pragma once

#include "engine/math/bounds.h"
#include "render/gl/draw_stats.h"
#include "render/picture_cache.h"

namespace tarnwick {

/// What all the passes of a frame share.
struct Gpu {
  PictureCache pictures;
  DrawStats stats;
};

/// One camera's view of the world in this frame.
struct View {
  Mat4 view{1};
  Mat4 projection{1};
  Vec3 eye{0};
  Rect viewport;  ///< In pixels from the bottom left.
  uint32_t layerMask = ~0U;
};

}  // namespace tarnwick
