#pragma once

namespace tarnwick {

/// What a frame asked of the graphics card.
struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;

  void CountCall(int drawnTriangles) {
    ++drawCalls;
    triangles += drawnTriangles;
  }
};

}  // namespace tarnwick
