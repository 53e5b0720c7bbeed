/*
 * Describes the layout settings and adds up a row's children in their order, which gives both the
 * row's width and the offset of a child.
 */
#include "engine/canvas/rect_transform.h"

namespace tarnwick {

void RectTransform::Describe(Description& d) {
  d.Setting(FIELD(size));
  d.Setting(FIELD(anchorMin));
  d.Setting(FIELD(anchorMax));
  d.Setting(FIELD(pivot));
}

void RectTransform::Stretch() {
  size = anchorMin = Vec2(0);
  anchorMax = Vec2(1);
  pivot = Vec2(0.5f);
}

void Row::Describe(Description& d) {
  d.Setting("spacing", m_Spacing);
  d.Setting("padding", m_Padding);
}

// Null matches no child, so all are counted and the last spacing comes off. Widths 30 and 50 with
// spacing 10 and padding 5 give 105 - 10 + 5 = 100; an empty row keeps its two paddings.
float Row::Width() const { return std::max(m_Padding, WidthBefore(nullptr) - m_Spacing) + m_Padding; }

float Row::WidthBefore(const Object* end) const {
  float width = m_Padding;
  for (const auto& child : Self().OwnedChildren()) {
    if (child.get() == end) break;
    const auto* rect = child->TryGet<RectTransform>();
    if (rect && child->IsActiveSelf() && !child->IsDestroyed()) width += rect->size.x + m_Spacing;
  }
  return width;
}

}  // namespace tarnwick
