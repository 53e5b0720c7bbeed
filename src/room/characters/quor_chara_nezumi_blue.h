#pragma once

#include "room/characters/character.h"

namespace tarnwick {

/// The blue mouse, who takes the rope up the wall.
class QuorCharaNezumiBlue : public Character {
 public:
  void Describe(Description& d) override;

 private:
  Ref<Object> m_RopeObj;
};

}  // namespace tarnwick
