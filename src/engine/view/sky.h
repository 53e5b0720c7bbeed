#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// The evening sky behind the Area on the same object. Its colours show as they are written.
class Sky : public Component {
 public:
  void Describe(Description& d) override {
    d.Setting(FIELD(zenith));
    d.Setting(FIELD(middle));
    d.Setting(FIELD(horizon));
    d.Setting(FIELD(glow));
    d.Setting(FIELD(glowYaw));
    d.Setting(FIELD(moonYaw));
    d.Setting(FIELD(moonElevation));
    d.Setting(FIELD(moonSize));
    d.Setting(FIELD(stars));
  }

  Color zenith = Color::Hex(0x161C4A);
  Color middle = Color::Hex(0x4A4488);
  Color horizon = Color::Hex(0xC8809A);
  Color glow = Color::Hex(0xFFB070);  ///< Where the sun has set.
  float glowYaw = 280;
  float moonYaw = 130;
  float moonElevation = 24;
  float moonSize = 7;  ///< Degrees across.
  float stars = 1;     ///< Their brightness.
};

}  // namespace tarnwick
