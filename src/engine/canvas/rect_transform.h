#pragma once

#include "engine/math/bounds.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// The rectangle of an object on a canvas; one without this component is as large as its parent. The object's
/// local position leads from its anchor to its pivot, about which it turns and scales.
class RectTransform : public Component {
 public:
  void Describe(Description& d) override;

  /// Makes it as large as its parent.
  void Stretch();
  Vec2 ExtentIn(Vec2 parentExtent) const { return (anchorMax - anchorMin) * parentExtent + size; }
  Vec2 AnchorIn(Rect parent) const {
    return glm::mix(parent.min, parent.max, glm::mix(anchorMin, anchorMax, pivot));
  }

  Vec2 size{0};          ///< Added to the span between the anchors.
  Vec2 anchorMin{0.5f};  ///< In fractions of the parent, from its bottom left.
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};  ///< In fractions of the own rectangle.
};

/// Fades its object and everything under it.
class CanvasGroup : public Component {
 public:
  void Describe(Description& d) override { d.Setting(FIELD(alpha)); }

  float alpha = 1;
};

/// Nothing under it is drawn or tapped outside its rectangle.
class Mask : public Component {};

/// Sets its active children side by side from the left, and is as wide as they are together.
class Row : public Component {
 public:
  void Describe(Description& d) override;

  float Width() const;
  /// From the row's left edge to the child's.
  float OffsetOf(const Object& child) const { return WidthBefore(&child); }

 private:
  float WidthBefore(const Object* end) const;

  float m_Spacing = 0;
  float m_Padding = 0;
};

}  // namespace tarnwick
