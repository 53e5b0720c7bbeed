#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace tarnwick {

/// Remembers how parts of the room look: pose, colour, and whether they are shown.
class RoomBackup {
 public:
  /// The object and all below it.
  void Keep(Object& object);
  void Restore() const;

 private:
  struct Look {
    Ref<Object> object;
    Pose pose;
    bool active;
    Color color;
  };

  std::vector<Look> m_Looks;
};

}  // namespace tarnwick
