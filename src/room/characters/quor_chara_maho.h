/*
 * Adds three prop references to the shared character, to be filled through Describe.
 */
#pragma once

#include "room/characters/character.h"

namespace tarnwick {

/// The magician.
class QuorCharaMaho : public Character {
 public:
  void Describe(Description& d) override;

 private:
  Ref<Object> m_RodObj;
  Ref<Object> m_ForkObj;
  Ref<Object> m_PanCakeObj;
};

}  // namespace tarnwick
