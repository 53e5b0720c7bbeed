#pragma once

#include "render/gpu.h"

namespace tarnwick {

/// A view, and how its picture is finished.
struct Shot {
  View view;
  /// It is laid over what was drawn before, so its alpha is its cover. Otherwise alpha is its softness.
  bool isOverlay = false;
  Vec2 alphaByDepth{0};
  /// The part of the view that is not hidden by bars drawn over it, from -1 to 1.
  Rect shown{Vec2(-1), Vec2(1)};

  Mat4 ViewProjection() const { return view.projection * view.view; }
  /// What the shaders' uVignette wants.
  Vec4 Vignette() const {
    const Vec2 perPixel = 1.0f / view.viewport.Extent();
    return isOverlay ? Vec4(0) : Vec4(perPixel, -view.viewport.min * perPixel - Vec2(0.5f, 0.52f));
  }
};

}  // namespace tarnwick
