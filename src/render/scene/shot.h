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
  /// Of the pixels drawn to those shown: a view that is drawn smaller, from the viewport's corner, is
  /// stretched over the whole of it afterwards.
  float scale = 1;
  /// How much of it a transition covers, from 0 for none of it to 1 for all. A cover that was held closed
  /// while the view got ready behind it opens a little faster, until it has caught up.
  float cover = 0;

  Mat4 ViewProjection() const { return view.projection * view.view; }
  /// The same shot, drawn with a share of the pixels in each direction.
  Shot Scaled(float share) const {
    Shot scaled = *this;
    scaled.view.viewport.max = glm::round(view.viewport.min + view.viewport.Extent() * share);
    scaled.scale = share;
    return scaled;
  }
  /// What the shaders' uVignette wants.
  Vec4 Vignette() const {
    const Vec2 perPixel = 1.0f / view.viewport.Extent();
    return isOverlay ? Vec4(0) : Vec4(perPixel, -view.viewport.min * perPixel - Vec2(0.5f, 0.52f));
  }
};

}  // namespace tarnwick
