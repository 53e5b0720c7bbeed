#pragma once

#include <deque>

#include "engine/math/bounds.h"
#include "engine/particles/particle.h"
#include "engine/scene/component.h"

namespace tarnwick {

/// Plays its `emitters` from the start whenever it is enabled. They follow the object's pose and scale, and
/// are drawn in their order.
class ParticleSystem : public Component {
 public:
  void Describe(Description& d) override;

  /// Whether it, or an active one below it, still has particles to show.
  bool IsAlive() const;
  /// Adds the particles of this moment, oldest first.
  void Collect(std::vector<ParticleSprite>& sprites) const;
  /// A box that holds all of its particles of this moment, so that an effect that no view sees need not be
  /// collected.
  Bounds Reach() const;

 private:
  struct Waypoint {
    double time = 0;
    Mat4 space{1};
  };

  void OnEnable() override;
  void Animate(float seconds) override;

  void CollectFrom(const Emitter& emitter, uint64_t seed, std::vector<ParticleSprite>& sprites) const;
  void ExtendTrail();
  Mat4 SpaceAt(double time) const;

  std::vector<Emitter> m_Emitters;
  double m_Time = 0;
  uint64_t m_Seed = 0;
  float m_TrailSeconds = 0;      ///< The longest life of a particle that stays behind.
  std::deque<Waypoint> m_Trail;  ///< Where the effect has been for that long.
};

}  // namespace tarnwick
