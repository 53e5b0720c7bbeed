#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/placement.h"
#include "engine/canvas/sprite.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// A flat layer over the main camera's viewport, with its origin in the middle and y up. Children are drawn
/// over their parents, and later ones over earlier ones.
///
/// A canvas within another is placed like any child. It is drawn in its place unless it has an order.
class Canvas : public Component {
 public:
  static constexpr Vec2 kReferenceSize{640, 1136};

  /// What spans the reference size. Expand takes the side that keeps all of it in sight.
  enum class Scaling { Expand, MatchWidth, MatchHeight };

  struct Element {
    Object* object;
    Placement placement;
  };

  void Describe(Description& d) override;

  /// Lower ones are drawn first. Cameras' depths are on the same scale.
  int Order() const { return m_Order.value_or(0); }
  bool IsNested() const;
  /// Whether it is drawn as a layer of its own.
  bool IsLayer() const { return m_Order || !IsNested(); }
  void SetScaling(Scaling scaling) { m_Scaling = scaling; }

  Placement RootPlacement() const;
  /// The active objects of its layer, back to front.
  std::vector<Element> Layout() const;
  /// All that its layer shows, back to front.
  std::vector<Sprite> Sprites() const;

 private:
  std::optional<int> m_Order;
  Scaling m_Scaling = Scaling::Expand;
};

/// The scale of a canvas over a viewport of this size.
float PixelsPerUnit(Vec2 viewport, Canvas::Scaling scaling = Canvas::Scaling::Expand);

/// The main camera's viewport in pixels; without that camera, the whole screen.
Rect CanvasViewport(World& world);

/// The active layers, back to front. Of two with one order, the younger is in front.
std::vector<Canvas*> CanvasesInOrder(World& world);

}  // namespace tarnwick
