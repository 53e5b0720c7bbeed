#pragma once

#include "engine/scene/component.h"
#include "engine/scene/description.h"

namespace tarnwick {

/// On the root of a template: the cooker makes a picture of it, in studio light and without a background.
class Portrait : public Component {
 public:
  void Describe(Description& d) override {
    d.Setting(FIELD(picture));
    d.Setting(FIELD(size));
    d.Setting(FIELD(rot));
    d.Setting(FIELD(pitch));
  }

  std::string picture;  ///< The name that it is cooked under.
  int size = 256;       ///< Pixels a side. The model fills it.
  Vec3 rot{0, 25, 0};   ///< How the model is turned. Unturned, its -z side faces the camera.
  float pitch = 15;     ///< How far the camera looks down on it.
};

}  // namespace tarnwick
