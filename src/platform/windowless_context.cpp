/*
 * Creates an OpenGL ES context through Mesa's surfaceless EGL platform and makes it current on the
 * calling thread. The display is opened first, then the context is created and bound without any
 * surface, so drawing needs a framebuffer object.
 */
#include "platform/windowless_context.h"

#include <epoxy/egl.h>

#include <array>
#include <stdexcept>

namespace tarnwick {
namespace {

constexpr std::array<EGLint, 3> kContextAttributes{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};

EGLDisplay OpenDisplay() {
  // The extension has to be confirmed before the platform display is requested.
  if (!epoxy_has_egl() || !epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless"))
    throw std::runtime_error("no EGL that draws without a window");
  EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (!eglInitialize(display, nullptr, nullptr)) throw std::runtime_error("EGL does not start");
  return display;
}

}  // namespace

WindowlessContext::WindowlessContext() : m_Display(OpenDisplay()) {
  // Decides which kind of context eglCreateContext makes, so it must come first.
  eglBindAPI(EGL_OPENGL_ES_API);
  m_Context = eglCreateContext(m_Display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kContextAttributes.data());
  if (!m_Context || !eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_Context))
    throw std::runtime_error("no OpenGL ES 3.0");
}

// The display stays open: the whole process shares it.
WindowlessContext::~WindowlessContext() {
  // EGL puts off destroying a context that is still current, so it is released first.
  eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(m_Display, m_Context);
}

}  // namespace tarnwick
