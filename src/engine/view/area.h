#pragma once

#include "engine/math/bounds.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// The light that fills a place. Colours are linear.
struct Ambience {
  Vec3 sky{0.27f, 0.29f, 0.44f};
  Vec3 ground{0.30f, 0.21f, 0.19f};
  Vec3 key{1.2f, 1.04f, 0.84f};
  Vec3 keyFrom{-0.45f, 0.8f, -0.4f};  ///< The way towards the key light.
};

/// A box of the world with a light of its own: a storey, the cottage, the open air.
class Area : public Component {
 public:
  /// The smallest area around a point; null if there is none.
  static const Area* At(World& world, Vec3 point);

  void Describe(Description& d) override;

  Bounds Box() const { return {center - size / 2.0f, center + size / 2.0f}; }

  Vec3 center{0};  ///< In the world.
  Vec3 size{1};
  Ambience ambience;
};

}  // namespace tarnwick
