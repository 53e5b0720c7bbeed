/*
 * Turns a row of the camera sheet into a pose, which is then either applied to the camera at once
 * or handed to it as a heading while it stays where it is.
 */
#include "core/screens/set_camera_pos.h"

#include "core/screens/pos_data.h"
#include "engine/scene/camera.h"

namespace tarnwick {

// Any band without a field of view of its own, including one added later, falls back to cameraFOV.
float ScreenCameraInfo::FieldOfView(AspectBand band) const {
  if (band == AspectBand::Band12) return camera12FOV;
  return band == AspectBand::Band919 ? camera919FOV : cameraFOV;
}

void ScreenCameraInfo::ApplyTo(Camera& camera, AspectBand band) const {
  camera.Self().SetLocalPosition(cameraPos);
  camera.Self().SetLocalEuler(cameraRotate);
  camera.nearClip = nearClipPlane;
  camera.fieldOfView = FieldOfView(band);
  // The camera has arrived, so an earlier heading no longer applies.
  camera.heading.reset();
}

Camera::Heading ScreenCameraInfo::AsHeading(const Camera& camera, AspectBand band) const {
  // The sheet holds no scale, so the camera's present one is carried over.
  return {{cameraPos, FromEuler(cameraRotate), camera.Self().LocalPose().scale},
          FieldOfView(band),
          nearClipPlane};
}

ScreenCameraInfo SetCameraPos::ScreenPos(int screenNo) const {
  const CameraPosRow* row = PosData::Of(m_World).FindCameraPos(screenNo);
  if (!row) return {};
  return {.cameraPos = {row->posx, row->posy, row->posz},
          .cameraRotate = {row->rotatex, row->rotatey, row->rotatez},
          .cameraFOV = row->fov,
          .camera919FOV = row->fov919,
          .camera12FOV = row->fov12,
          .nearClipPlane = row->NearClipPlane};
}

void PlaceCameraAtRow(World& world, int row) {
  // Needs a main camera, whereas ForeseeScreen does nothing without one.
  SetCameraPos(world).ScreenPos(row).ApplyTo(*Camera::Main(world));
}

void ForeseeScreen(World& world, int screenNo) {
  if (const Ref<Camera> camera = Camera::Main(world))
    camera->heading = SetCameraPos(world).ScreenPos(screenNo).AsHeading(*camera);
}

}  // namespace tarnwick
