#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// A lamp that lights its area while its object is active, and fades in and out. The defaults are a
/// brazier's.
class Light : public Component {
 public:
  void Describe(Description& d) override {
    d.Setting(FIELD(color));
    d.Setting(FIELD(strength));
    d.Setting(FIELD(reach));
    d.Setting(FIELD(flicker));
    d.Setting(FIELD(bowl));
    d.Setting(FIELD(offset));
    d.Requires(reach > 0, "reach must be above 0");
  }

  Vec3 Position() const { return TransformPoint(Self().WorldMatrix(), offset); }

  Color color = Color::Hex(0xFFAD5C);
  float strength = 13;
  float reach = 1;    ///< The distance at which it has fallen to half.
  float flicker = 0;  ///< 1 for an open fire.
  float bowl = 0;     ///< The share of it that is kept from what lies right below.
  Vec3 offset{0};
};

}  // namespace tarnwick
