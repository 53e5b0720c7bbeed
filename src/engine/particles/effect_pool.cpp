/*
 * Uses switched-off copies of effects again instead of building new ones. Spawn looks among the
 * copies filed under the template's name, and Despawn switches a pooled effect off, so being
 * inactive is what marks a copy as free. The two timed components both end in Despawn, which also
 * copes with effects outside a pool.
 */
#include "engine/particles/effect_pool.h"

#include <algorithm>

#include "engine/particles/particle_system.h"

namespace tarnwick {
namespace {

constexpr float kCheckSeconds = 0.5f;

// Destroyed copies stay in the list and are passed over here.
bool IsIdle(const Ref<Object>& copy) { return copy && !copy->IsActiveSelf() && !copy->IsDestroyed(); }

}  // namespace

Ref<Object> EffectPool::Spawn(const Template& effect, Vec3 position, Vec3 euler) {
  std::vector<Ref<Object>>& copies = m_Copies[effect.name];
  const auto idle = std::ranges::find_if(copies, IsIdle);
  Ref<Object> copy = idle != copies.end() ? *idle : copies.emplace_back(Instantiate(effect, Self()));
  copy->SetPosition(position);
  copy->SetEuler(euler);
  // An idle copy is enabled only once it is placed, because ParticleSystem::OnEnable takes its
  // seed from the position.
  copy->SetActive(true);
  return copy;
}

void EffectPool::Despawn(Object& effect) {
  const Ref<Object> parent = effect.Parent();
  parent && parent->TryGet<EffectPool>() ? effect.SetActive(false) : effect.Destroy();
}

Sequence FX_AutoDespawn::CoDespawnWhenDead() {
  const Ref<ParticleSystem> particles = Self().Get<ParticleSystem>();
  // The check comes after the wait, so an effect may stay for about half a second after its last
  // particle.
  do {
    co_await Seconds(kCheckSeconds);
  } while (particles->IsAlive());
  EffectPool::Despawn(Self());
}

Sequence FX_TimeDespawn::CoDespawnInTime() {
  co_await Seconds(m_DespawnTime);
  EffectPool::Despawn(Self());
}

}  // namespace tarnwick
