#pragma once

#include "room/characters/character.h"

namespace tarnwick {

/// The pink mouse, who steals the pancake. Megane are glasses; a sara is a plate.
class QuorCharaNezumiPink : public Character {
 public:
  void Describe(Description& d) override;

 private:
  Ref<Object> m_CreamObj;
  Ref<Object> m_MeganeObj;
  Ref<Object> m_MeganeGoldObj;
  Ref<Object> m_PancakeObj;
  Ref<Object> m_PancakeFruitsObj;
  Ref<Object> m_PancakeSaraObj;
  Ref<Object> m_ForkObj;
  Ref<Object> m_PancakeCutObj;
  Ref<Object> m_PancakeCutFruitsObj;
  Ref<Object> m_LeverObj;
};

}  // namespace tarnwick
