#pragma once

#include "core/state/get_aspect.h"
#include "engine/math/math.h"
#include "engine/scene/camera.h"

namespace tarnwick {

class World;

/// The camera's pose for one screen.
struct ScreenCameraInfo {
  float FieldOfView(AspectBand band = LayoutBand()) const;
  /// Puts the camera there at once.
  void ApplyTo(Camera& camera, AspectBand band = LayoutBand()) const;
  /// Where it puts the camera, for a camera that is to go there.
  Camera::Heading AsHeading(const Camera& camera, AspectBand band = LayoutBand()) const;

  Vec3 cameraPos{0};
  Vec3 cameraRotate{0};
  float cameraFOV = 0;
  float camera919FOV = 0;
  float camera12FOV = 0;
  float nearClipPlane = 0;
};

/// Looks up rows of the camera sheet.
class SetCameraPos {
 public:
  explicit SetCameraPos(World& world) : m_World(world) {}

  /// All zero for a number without a row.
  ScreenCameraInfo ScreenPos(int screenNo) const;

 private:
  World& m_World;
};

/// Puts the main camera at a row of the camera sheet.
void PlaceCameraAtRow(World& world, int row);
/// Tells the main camera that it is soon to be cut to a screen, so that the view there is got ready while it
/// waits where it is.
void ForeseeScreen(World& world, int screenNo);

}  // namespace tarnwick
