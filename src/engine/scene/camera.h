#pragma once

#include <optional>

#include "engine/math/bounds.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// Looks along its object's +z. Screen points are pixels from the bottom left, with the depth as z.
class Camera : public Component {
 public:
  /// The camera on the object tagged "MainCamera"; empty if there is none.
  static Ref<Camera> Main(World& world);

  void Describe(Description& d) override;

  /// The viewport in pixels.
  Rect PixelRect() const;
  float Aspect() const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;

  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;

  bool Sees(int layer) const { return (layers >> layer & 1) != 0; }

  /// Where the camera is soon to be, by a glide or a cut: its pose within its parent, and its field of view
  /// and near clip there.
  struct Heading {
    Pose pose;
    float fieldOfView = 60;
    float nearClip = 0.3f;
  };
  /// Its place in the world there.
  Pose WorldPoseAt(const Heading& heading) const;
  Mat4 ViewMatrixAt(const Heading& heading) const;
  Mat4 ProjectionMatrixAt(const Heading& heading) const;

  float fieldOfView = 60;  ///< Vertical.
  float nearClip = 0.3f;
  float farClip = 400;
  Rect viewport{{0, 0}, {1, 1}};    ///< In fractions of the screen.
  int depth = 0;                    ///< Lower ones are drawn first.
  int layers = 1;                   ///< One bit for each layer that it draws.
  std::optional<Color> background;  ///< Without one it draws over the cameras before it.
  /// So that what the camera will see there can be got ready before it is there; or none.
  std::optional<Heading> heading;

 private:
  Mat4 Projection(float verticalFieldOfView, float near) const;
  /// Half the width and height of the view at depth 1.
  Vec2 HalfView() const;
};

}  // namespace tarnwick
