#pragma once

#include "engine/base/bitmap.h"
#include "engine/math/bounds.h"

namespace tarnwick {

class World;

/// The screen that the world is shown on.
class Display {
 public:
  virtual ~Display() = default;

  /// In pixels.
  virtual Size ScreenSize() const = 0;
  /// Called once a frame. A display that nobody looks at draws nothing.
  virtual void Present(World& world) = 0;
  /// Draws the world as it stands and reads back an area, given in pixels from the bottom left.
  virtual Bitmap Capture(World& world, Rect area) = 0;
};

}  // namespace tarnwick
