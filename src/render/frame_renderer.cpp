#include "render/frame_renderer.h"

#include "engine/canvas/canvas.h"

namespace tarnwick {

DrawStats FrameRenderer::Draw(World& world, Size screen) {
  m_Gpu.stats = {};
  BindTarget(screen);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const Canvas* canvas : CanvasesInOrder(world)) m_CanvasPass.Draw(canvas->Sprites(), screen);
  return m_Gpu.stats;
}

void FrameRenderer::BindTarget(Size screen) {
  glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer.Get());
  glViewport(0, 0, screen.x, screen.y);
  if (m_Frame && m_Frame->Extent() == screen) return;
  m_Frame.emplace(screen, GL_RGBA8);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Frame->Name(), 0);
}

Bitmap FrameRenderer::ReadPixels(Rect area) const {
  Bitmap bitmap = Bitmap::Blank(Size(area.Extent()));
  const Size corner(area.min);
  for (int y = 0; y < bitmap.size.y; ++y)
    glReadPixels(corner.x, corner.y + y, bitmap.size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.At(0, bitmap.size.y - 1 - y));
  return bitmap;
}

void FrameRenderer::CopyToWindow() const {
  const Size size = m_Frame->Extent();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace tarnwick
