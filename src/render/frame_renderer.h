#pragma once

#include <filesystem>
#include <memory>

#include "engine/base/bitmap.h"
#include "engine/math/bounds.h"
#include "render/gl/draw_stats.h"

namespace tarnwick {

class World;

/// Draws the world into a framebuffer of its own: cameras by depth and canvases by order, on one scale. It
/// needs a current OpenGL ES 3.0 context.
class FrameRenderer {
 public:
  explicit FrameRenderer(const std::filesystem::path& assets);
  ~FrameRenderer();

  DrawStats Draw(World& world, Size screen);
  /// The next frame draws the shadows whole, as after a cut, and so costs the most that they can.
  void ForgetShadows();
  /// An area of the last frame, in pixels from the bottom left.
  Bitmap ReadPixels(Rect area) const;
  void CopyToWindow() const;
  /// Waits until the last frame is drawn to the end.
  void Finish() const;

 private:
  class Passes;

  std::unique_ptr<Passes> m_Passes;
};

}  // namespace tarnwick
