#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/outline.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// Gives a canvas object the rectangle in which the main camera sees some objects of the room, or a box in
/// it. The rectangle stays on the canvas, and is empty while they are out of sight.
class Cover : public Component {
 public:
  void Describe(Description& d) override;

  Rect PixelRect(float pixelsPerUnit) const;

 private:
  Outline CoveredOutline() const;

  std::vector<Ref<Object>> m_Objects;
  std::optional<Vec3> m_BoxCenter;
  Vec3 m_BoxSize{0.1f};
  Vec2 m_Padding{0};
  Vec2 m_MinSize{kFingerSize};
  bool m_Square = false;
};

}  // namespace tarnwick
