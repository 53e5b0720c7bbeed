#pragma once

#include "core/game_component.h"
#include "engine/scene/camera.h"

namespace tarnwick {

/// A part of the room that follows the pointer, at its own distance from the camera, on one screen only.
class ViewDrag : public GameComponent {
 public:
  void Describe(Description& d) override;

 protected:
  explicit ViewDrag(int screenNo) : m_ScreenNo(screenNo) {}

  /// The point of the world under a pixel, as far away as the part was when the drag began, or `nearer`.
  Vec3 PointUnder(Vec2 pixel, float nearer = 0) const {
    return m_Camera->ScreenToWorld({pixel, m_ScreenPos.z - nearer});
  }
  Vec2 StartPixel() const { return Vec2(m_ScreenPos); }
  /// By the world's x and y. The edges count.
  static bool IsWithin(const Rect& area, Vec2 point) {
    return glm::clamp(point, area.min, area.max) == point;
  }

 private:
  /// False refuses the drag.
  virtual bool BeginDragProc() { return true; }
  /// Where the part's middle goes: the pointer, kept as far from it as where the drag took hold.
  virtual void OnDrag(Vec2 pointer) = 0;
  virtual void EndDragProc() = 0;

  void OnBeginDrag();
  bool IsDragged() const { return m_Camera && GameRecord::nowScreenNo == m_ScreenNo; }

  int m_ScreenNo;
  Ref<Camera> m_Camera;
  Vec3 m_ScreenPos{0};
  /// From the pointer to the part's middle, in pixels, when the drag began: a part taken by its edge does not
  /// jump to put its middle under the finger.
  Vec2 m_Grip{0};
};

}  // namespace tarnwick
