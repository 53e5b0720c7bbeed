#pragma once

#include <array>

#include "engine/content/asset.h"

namespace tarnwick {

/// What the hint and answer boards need of the component on the object tagged "RoomController".
class FloorSprites {
 public:
  /// The signs of the fourth, third, second and first floor, and of the basement.
  std::array<Picture, 5> m_FloorSprite;
};

}  // namespace tarnwick
