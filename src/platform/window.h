#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/base/bitmap.h"
#include "engine/services/pointer.h"

namespace tarnwick {

/// The largest 9:16 window that leaves room for its frame on a desktop of this size.
Size PortraitSizeWithin(Size desktop);

/// The game's resizable window, with an OpenGL ES 3.0 context that is current for as long as it lives.
class Window {
 public:
  /// Without a size, the window is a portrait one that fits the display. Throws if there is no display or no
  /// GL.
  explicit Window(const std::optional<Size>& size);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void SetIcon(const Bitmap& icon);
  /// Passes on what the finger or the mouse did since the last call. False once the player wants to quit.
  bool PumpEvents(const std::function<void(const PointerEvent&)>& onPointer);

  Size PixelSize() const;
  bool IsVisible() const;
  /// Shows what was drawn to the default framebuffer.
  void Swap();

 private:
  struct Native;

  std::unique_ptr<Native> m_Native;
};

}  // namespace tarnwick
