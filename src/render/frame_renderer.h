#pragma once

#include <filesystem>
#include <optional>

#include "engine/services/typesetter.h"
#include "render/canvas_pass.h"

namespace tarnwick {

class World;

/// Draws the world's canvases into a framebuffer of its own. It needs a current OpenGL ES 3.0 context.
class FrameRenderer {
 public:
  FrameRenderer(const std::filesystem::path& assets, Typesetter&)
      : m_Gpu{PictureCache(assets / "pictures")} {}

  DrawStats Draw(World& world, Size screen);
  /// An area of the last frame, in pixels from the bottom left.
  Bitmap ReadPixels(Rect area) const;
  void CopyToWindow() const;
  void Finish() const { glFinish(); }

 private:
  void BindTarget(Size screen);

  Gpu m_Gpu;
  CanvasPass m_CanvasPass{m_Gpu};
  FramebufferName m_Framebuffer;
  std::optional<Texture> m_Frame;
};

}  // namespace tarnwick
