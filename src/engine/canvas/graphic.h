#pragma once

#include <vector>

#include "engine/canvas/placement.h"
#include "engine/canvas/sprite.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// Something that a canvas draws in its object's rectangle. An object has at most one.
class Graphic : public Component {
 public:
  void Describe(Description& d) override { d.Setting("color", m_Color); }

  Color GetColor() const { return m_Color; }
  void SetColor(Color color) { m_Color = color; }
  /// One that is not shown takes no taps either. Its object and its children stay as they are.
  bool IsShown() const { return m_Shown; }
  void SetShown(bool shown) { m_Shown = shown; }

  bool Shows(const Placement& placement) const {
    return m_Shown && m_Color.a * placement.alpha > 0 && !placement.VisibleRect().IsEmpty();
  }
  virtual void Draw(const Placement& placement, std::vector<Sprite>& sprites) const = 0;

 private:
  Color m_Color = kWhite;
  bool m_Shown = true;
};

}  // namespace tarnwick
