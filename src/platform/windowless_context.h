#pragma once

namespace tarnwick {

/// An OpenGL ES 3.0 context without any window system, current for as long as it lives. It has no default
/// framebuffer.
class WindowlessContext {
 public:
  /// Throws if the machine has no such context to give.
  WindowlessContext();
  ~WindowlessContext();
  WindowlessContext(const WindowlessContext&) = delete;
  WindowlessContext& operator=(const WindowlessContext&) = delete;

 private:
  void* m_Display = nullptr;
  void* m_Context = nullptr;
};

}  // namespace tarnwick
