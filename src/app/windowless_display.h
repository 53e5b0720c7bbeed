#pragma once

#include <filesystem>
#include <memory>

#include "engine/services/display.h"
#include "render/gl/draw_stats.h"

namespace tarnwick {

/// A screen that nobody looks at. It touches OpenGL only once a picture is asked for, and throws then if
/// there is none.
class WindowlessDisplay : public Display {
 public:
  WindowlessDisplay(Size size, std::filesystem::path assets);
  ~WindowlessDisplay() override;

  Size ScreenSize() const override { return m_Size; }
  void Present(World&) override {}
  Bitmap Capture(World& world, Rect area) override;

  /// Draws a frame and waits until it is finished. One with `redrawShadows` draws all shadows again, as
  /// after a cut.
  DrawStats Draw(World& world, bool redrawShadows = false);

 private:
  struct Graphics;

  Size m_Size;
  std::filesystem::path m_Assets;
  std::unique_ptr<Graphics> m_Graphics;
};

}  // namespace tarnwick
