#pragma once

#include "app/components.h"
#include "app/launch.h"
#include "engine/content/content_library.h"
#include "engine/scene/world.h"
#include "engine/services/services.h"

namespace tarnwick {

inline constexpr int kFramesPerSecond = 60;

/// The content, the component classes and the world, on whatever services it is given.
class Game {
 public:
  /// Builds the loading scene; no frame has run yet. Throws ContentError.
  Game(const Services& services, const Launch& launch);

  World& GetWorld() { return m_World; }

 private:
  Services m_Services;
  ComponentRegistry m_Classes = GameComponents();
  ContentLibrary m_Content;
  World m_World{m_Services, m_Content, m_Classes};
};

}  // namespace tarnwick
