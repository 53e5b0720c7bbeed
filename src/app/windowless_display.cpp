/*
 * Draws frames of a fixed size without a window, making the graphics on the first Draw and keeping
 * them for later ones. Capture goes through Draw, so it reads pixels from a finished frame.
 */
#include "app/windowless_display.h"

#include "platform/windowless_context.h"
#include "render/frame_renderer.h"

namespace tarnwick {

struct WindowlessDisplay::Graphics {
  explicit Graphics(const std::filesystem::path& assets) : renderer(assets) {}

  // Declared before the renderer, so that it is built first and destroyed last.
  WindowlessContext context;
  FrameRenderer renderer;
};

WindowlessDisplay::WindowlessDisplay(Size size, std::filesystem::path assets)
    : m_Size(size), m_Assets(std::move(assets)) {}

// Defined here because the unique_ptr needs the complete Graphics to delete it.
WindowlessDisplay::~WindowlessDisplay() = default;

Bitmap WindowlessDisplay::Capture(World& world, Rect area) {
  Draw(world);
  return m_Graphics->renderer.ReadPixels(area);
}

DrawStats WindowlessDisplay::Draw(World& world, bool redrawShadows) {
  if (!m_Graphics) m_Graphics = std::make_unique<Graphics>(m_Assets);
  if (redrawShadows) m_Graphics->renderer.ForgetShadows();
  const DrawStats stats = m_Graphics->renderer.Draw(world, m_Size);
  m_Graphics->renderer.Finish();
  return stats;
}

}  // namespace tarnwick
