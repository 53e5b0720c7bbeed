#pragma once

#include "engine/scene/component.h"
#include "engine/scene/description.h"

namespace tarnwick {

/// A point of light in its area, which falls off as 1 / (1 + distance squared) while its object is active.
class Light : public Component {
 public:
  void Describe(Description& d) override {
    d.Setting(FIELD(color));
    d.Setting(FIELD(strength));
    d.Setting(FIELD(offset));
  }

  Vec3 Position() const { return TransformPoint(Self().WorldMatrix(), offset); }

  Vec3 color{1, 0.6f, 0.25f};  ///< Linear.
  float strength = 3.4f;
  Vec3 offset{0};
};

}  // namespace tarnwick
