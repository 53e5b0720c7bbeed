/*
 * Draws the world at the window's current pixel size, to show it or to read part of it back. The
 * window is borrowed and must outlive the display, while the renderer is its own.
 */
#pragma once

#include <filesystem>

#include "engine/services/display.h"
#include "platform/window.h"
#include "render/frame_renderer.h"

namespace tarnwick {

/// Shows the world in a window, unless that is hidden.
class WindowDisplay : public Display {
 public:
  WindowDisplay(Window& window, const std::filesystem::path& assets) : m_Window(window), m_Renderer(assets) {}

  Size ScreenSize() const override { return m_Window.PixelSize(); }

  void Present(World& world) override {
    if (!m_Window.IsVisible()) return;
    m_Renderer.Draw(world, ScreenSize());
    m_Renderer.CopyToWindow();
    m_Window.Swap();
  }

  // Unlike Present, this draws for a hidden window too, and does not swap.
  Bitmap Capture(World& world, Rect area) override {
    m_Renderer.Draw(world, ScreenSize());
    return m_Renderer.ReadPixels(area);
  }

 private:
  Window& m_Window;
  FrameRenderer m_Renderer;
};

}  // namespace tarnwick
