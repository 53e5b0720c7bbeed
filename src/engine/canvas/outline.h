#pragma once

#include <optional>
#include <vector>

#include "engine/math/bounds.h"

namespace tarnwick {

class Camera;
class Object;

/// The side of the smallest square that a finger hits reliably, in canvas units.
inline constexpr float kFingerSize = 72;

/// The boxes around some models, each turned as its object is.
class Outline {
 public:
  Outline() = default;
  explicit Outline(const Object& object) { Add(object); }

  /// The object's model, active or not, and those of the parts that show when it does.
  void Add(const Object& object);
  void Add(const Bounds& worldBox) { m_Boxes.push_back({worldBox, Mat4(1)}); }
  bool IsEmpty() const { return m_Boxes.empty(); }

  /// From a point to the middle of the nearest box.
  float DistanceTo(Vec3 point) const;
  /// The pixels of the camera's viewport around what it sees of the boxes; empty if that is nothing.
  Rect SeenBy(const Camera& camera) const;
  /// How far in front of the camera the nearest box under a pixel lies.
  std::optional<float> DepthAt(const Camera& camera, Vec2 pixel) const;

 private:
  struct Box {
    Bounds bounds;
    Mat4 toWorld;
  };

  std::vector<Box> m_Boxes;
};

}  // namespace tarnwick
