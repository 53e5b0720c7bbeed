/*
 * Fits the camera's viewport, centred, to the band's shape, while one shared camera behind it
 * supplies the colour of the bars. The viewport is worked out anew on every update, so it follows
 * a change of screen size.
 */
#include "core/loading/aspect_camera.h"

#include "core/state/get_aspect.h"
#include "engine/scene/world.h"
#include "engine/services/services.h"

namespace tarnwick {
namespace {

constexpr char kBackgroundCamera[] = "Background Color Camera";
constexpr int kBackgroundDepth = -99;

}  // namespace

void AspectCamera::Describe(Description& d) {
  d.Setting(FIELD(aspect));
  d.Setting(FIELD(backgroundColor));
}

void AspectCamera::Start() {
  // Replaces whatever the setting held.
  aspect = BandShape(GetAspect(GetServices().display).Band());
  m_Camera = Self().Get<Camera>();
  // Looked up by name, so further AspectCameras reuse the one that exists.
  if (!GetWorld().Root().TryFind(kBackgroundCamera)) CreateBackgroundCamera();
  UpdateViewport();
}

void AspectCamera::CreateBackgroundCamera() const {
  Camera& camera = GetWorld().CreateObject(kBackgroundCamera).Add<Camera>();
  camera.depth = kBackgroundDepth;
  camera.layers = 0;
  camera.background = backgroundColor;
  camera.fieldOfView = 1;
  camera.nearClip = 1;
  camera.farClip = 1.1f;
}

void AspectCamera::UpdateViewport() {
  const Vec2 screen = GetServices().display.ScreenSize();
  // Guards the division below against a screen without size.
  if (screen.x < 1 || screen.y < 1) return;
  // For 9:16, a 1080 by 2400 screen gives 1.25, so the height shrinks to 0.8; 1536 by 2048 gives
  // 0.75, which becomes the width.
  const float widthShare = (aspect.x * screen.y) / (aspect.y * screen.x);
  m_Camera->viewport =
      Rect::Around(Vec2(0.5f), widthShare < 1 ? Vec2(widthShare, 1) : Vec2(1, 1 / widthShare));
}

}  // namespace tarnwick
