#pragma once

#include <map>

#include "engine/scene/component.h"

namespace tarnwick {

/// Keeps the copies of short-lived effects below its object, which gives the pool its name, and uses them
/// again.
class EffectPool : public Component {
 public:
  /// An idle copy of the template, or a new one, enabled at a pose in the world.
  Ref<Object> Spawn(const Template& effect, Vec3 position, Vec3 euler = Vec3(0));
  /// Hands an effect back to the pool that it came from. One that came from none is destroyed.
  static void Despawn(Object& effect);

 private:
  std::map<std::string, std::vector<Ref<Object>>> m_Copies;
};

/// Hands its effect back once the particles, those of its children included, have died out.
class FX_AutoDespawn : public Component {
 private:
  void OnEnable() override { StartSequence(CoDespawnWhenDead(), Presence::Ambient); }
  void OnDisable() override { StopAllSequences(); }
  Sequence CoDespawnWhenDead();
};

/// Hands its effect back after a set time.
class FX_TimeDespawn : public Component {
 public:
  void Describe(Description& d) override { d.Setting(FIELD(m_DespawnTime)); }

 private:
  void OnEnable() override { StartSequence(CoDespawnInTime(), Presence::Ambient); }
  void OnDisable() override { StopAllSequences(); }
  Sequence CoDespawnInTime();

  float m_DespawnTime = 0;
};

}  // namespace tarnwick
