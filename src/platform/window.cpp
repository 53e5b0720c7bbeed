/*
 * Opens the game's window through SDL with an OpenGL ES context and turns SDL's mouse events into
 * pointer events. The constructor starts the video system, creates the window and then its
 * context, and throws with SDL's own message if one of these fails. The caller then pumps events
 * and swaps buffers. Pointer positions arrive in window units from the top left and leave in
 * pixels from the bottom left.
 */
#include "platform/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "platform/surface.h"

namespace tarnwick {
namespace {

constexpr Size kPortraitRatio{9, 16};
// 135 by 240.
constexpr Size kSmallestSize = kPortraitRatio * 15;
constexpr Size kUnknownDesktop{1366, 768};
constexpr float kDesktopShare = 0.92f;

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

struct VideoSystem {
  VideoSystem() {
    // SDL then reports the first finger as the mouse, and ignores the others.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The click that brings the window into focus also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Left to itself, SDL falls back on a driver that shows nothing; and Wayland complains where it is
    // absent.
    const char* drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm";
    // At the default priority, a driver chosen through SDL's environment variable still wins.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display");
  }
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Size DesktopSize() {
  SDL_Rect usable;
  return SDL_GetDisplayUsableBounds(0, &usable) == 0 ? Size(usable.w, usable.h) : kUnknownDesktop;
}

// SDL reads the GL attributes when it creates the window and the context, so they have to be set
// first.
SDL_Window* CreateGlWindow(Size size) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  return SDL_CreateWindow("Tarnwick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// In the window's own units, from the top left.
std::optional<PointerEvent> ToPointer(const SDL_Event& event) {
  // Movement counts only while the left button is held; mere hovering gives no event.
  if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK))
    return PointerEvent{PointerEvent::Move, {event.motion.x, event.motion.y}};
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  if ((down || event.type == SDL_MOUSEBUTTONUP) && event.button.button == SDL_BUTTON_LEFT)
    return PointerEvent{down ? PointerEvent::Down : PointerEvent::Up, {event.button.x, event.button.y}};
  return std::nullopt;
}

// Aims at the middle of the unit and turns the y axis over. In a window of 100 by 200 units with
// 200 by 400 pixels, the point (0, 0) becomes (1, 399).
Vec2 ToPixels(Vec2 point, SDL_Window* window, Size pixelSize) {
  Size size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  const Vec2 share = (point + 0.5f) / Vec2(size);
  return Vec2(share.x, 1 - share.y) * Vec2(pixelSize);
}

}  // namespace

// Members are destroyed in reverse order: the context goes before its window, and both before the
// video system shuts down.
struct Window::Native {
  VideoSystem video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<void, SDL_GL_DeleteContext> context;
};

// Counts whole steps of 9 by 16, so the ratio stays exact. A desktop of 1920 by 1080 shrinks to
// 1766 by 993, which holds 196 steps across and 62 down; the smaller count gives 558 by 992. A
// tiny desktop still gets the smallest size.
Size PortraitSizeWithin(Size desktop) {
  const Size steps = Size(Vec2(desktop) * kDesktopShare) / kPortraitRatio;
  return glm::max(kPortraitRatio * std::min(steps.x, steps.y), kSmallestSize);
}

// Native comes first because DesktopSize needs the video system running. If a later step throws,
// m_Native releases whatever was already opened.
Window::Window(const std::optional<Size>& size) : m_Native(std::make_unique<Native>()) {
  const Size wanted = size.value_or(PortraitSizeWithin(DesktopSize()));
  m_Native->window.reset(CreateGlWindow(wanted));
  if (!m_Native->window) Fail("cannot open a window with OpenGL ES 3.0");
  m_Native->context.reset(SDL_GL_CreateContext(m_Native->window.get()));
  if (!m_Native->context) Fail("no OpenGL ES 3.0");
  // A window requested smaller than the usual minimum keeps the size it was given.
  const Size smallest = glm::min(wanted, kSmallestSize);
  SDL_SetWindowMinimumSize(m_Native->window.get(), smallest.x, smallest.y);
  SDL_GL_SetSwapInterval(1);
}

// Defined here, where Native is complete, as unique_ptr needs in order to delete it.
Window::~Window() = default;

void Window::SetIcon(const Bitmap& icon) {
  SDL_SetWindowIcon(m_Native->window.get(), SurfaceOver(icon).get());
}

bool Window::PumpEvents(const std::function<void(const PointerEvent&)>& onPointer) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // Leaves at once, with any later events still in the queue.
    if (event.type == SDL_QUIT) return false;
    if (const auto pointer = ToPointer(event))
      onPointer({pointer->phase, ToPixels(pointer->position, m_Native->window.get(), PixelSize())});
  }
  return true;
}

// On a high-density display this can be larger than the window's size in its own units.
Size Window::PixelSize() const {
  Size size;
  SDL_GL_GetDrawableSize(m_Native->window.get(), &size.x, &size.y);
  return size;
}

bool Window::IsVisible() const {
  return (SDL_GetWindowFlags(m_Native->window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void Window::Swap() { SDL_GL_SwapWindow(m_Native->window.get()); }

}  // namespace tarnwick
