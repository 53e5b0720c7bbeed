#pragma once

#include <cstdint>

#include "engine/particles/emitter.h"

namespace tarnwick {

/// A particle as it is drawn: a flat picture that faces the camera.
struct ParticleSprite {
  const Emitter* emitter = nullptr;
  Vec3 position{0};
  Vec2 size{0};
  float angle = 0;
  Color color;
};

/// One particle's whole life, worked out from a seed.
class Particle {
 public:
  Particle(const Emitter& emitter, uint64_t seed)
      : m_Emitter(emitter), m_Seed(seed), m_Life(Draw(Lot::Life, emitter.life)) {}

  bool IsAliveAt(float age) const { return age >= 0 && age < m_Life; }
  /// `space` takes the effect's own space into the world.
  ParticleSprite At(float age, const Mat4& space) const;

 private:
  /// What is left to chance. A direction takes two lots.
  enum class Lot {
    Life,
    Size,
    Angle,
    Spin,
    Outward,
    Sway,
    Depth,
    Place,
    Scatter = Place + 2,
    Haste = Scatter + 2
  };

  float Draw(Lot lot, Emitter::Range range = {0, 1}) const;
  Vec3 DrawDirection(Lot lot) const;
  Vec3 Flight(float age) const;
  Vec3 Sway(float age) const;

  const Emitter& m_Emitter;
  uint64_t m_Seed;
  float m_Life;
};

}  // namespace tarnwick
