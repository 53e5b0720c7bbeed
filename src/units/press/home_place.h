#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// Remembers where an object of the room stood before any unit moved it.
class HomePlace : public Component {
 public:
  /// Its local position when it was first asked about.
  static Vec3 Of(Object& object) {
    const HomePlace* known = object.TryGet<HomePlace>();
    return (known ? *known : object.Add<HomePlace>()).m_Position;
  }

 private:
  void Awake() override { m_Position = Self().LocalPosition(); }

  Vec3 m_Position{0};
};

}  // namespace tarnwick
