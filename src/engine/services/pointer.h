#pragma once

#include "engine/math/math.h"

namespace tarnwick {

/// What the one tracked finger, or the mouse with its left button, just did.
struct PointerEvent {
  enum Phase { Down, Move, Up };

  Phase phase = Down;
  Vec2 position{0};  ///< Pixels from the bottom left of the screen.
};

}  // namespace tarnwick
