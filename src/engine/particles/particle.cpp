/*
 * Works out a particle's place and look from its seed and age alone, with nothing carried from one
 * frame to the next. Draw turns the seed and a lot into a fixed number, so asking again at another
 * age, or in another order, gives the same answer. At joins Flight and Sway within the effect's
 * space, takes the sum into the world and applies gravity there.
 */
#include "engine/particles/particle.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {
namespace {

constexpr float kTurn = glm::two_pi<float>();

// SplitMix64: neighbouring numbers give unrelated ones.
uint64_t Scramble(uint64_t bits) {
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

float Mix(float from, float to, float share) { return glm::mix(from, to, share); }

template <class T>
T OverLife(const std::vector<T>& values, float share) {
  // The list must not be empty and the share must lie within 0 to 1. With three values, a share of
  // 0.75 gives place 1.5, halfway between the second and the third.
  const float place = share * static_cast<float>(values.size() - 1);
  const auto index = static_cast<size_t>(place);
  return Mix(values[index], values[std::min(index + 1, values.size() - 1)],
             place - static_cast<float>(index));
}

}  // namespace

ParticleSprite Particle::At(float age, const Mat4& space) const {
  const Emitter& e = m_Emitter;
  // The x axis speaks for all three, so under an uneven scale the sprite's size and its fall
  // follow x.
  const float scale = glm::length(Vec3(space[0]));
  const float width = Draw(Lot::Size, e.size) * OverLife(e.sizes, age / m_Life) * scale;
  const Vec3 local = e.offset + glm::angleAxis(glm::radians(e.orbit * age), kUp) * Flight(age) + Sway(age);
  return {&e,
          TransformPoint(space, local) - kUp * (e.gravity * scale * age * age / 2),
          {width, width * e.stretch},
          Draw(Lot::Angle, e.angle) + Draw(Lot::Spin, e.spin) * age,
          OverLife(e.colors, age / m_Life)};
}

Vec3 Particle::Flight(float age) const {
  const Emitter& e = m_Emitter;
  // A flat area throws its particles out within its own plane.
  const Vec3 spanned = e.area == Vec3(0) ? Vec3(1) : glm::sign(e.area);
  const Vec3 direction = glm::normalize(DrawDirection(Lot::Place) * spanned);
  // The square root moves births outward, so that a round, flat area fills evenly instead of
  // crowding in the middle.
  const Vec3 birthplace = e.area * direction * (e.rim ? 1 : std::sqrt(Draw(Lot::Depth)));
  const Vec3 chance = e.scatter * DrawDirection(Lot::Scatter) * Draw(Lot::Haste);
  const Vec3 velocity = e.velocity + chance + direction * Draw(Lot::Outward, e.outward);
  // The distance covered while the speed dies away by exp(-drag * age). With a drag of 2 it
  // approaches half the velocity, the limit that Emitter::Reach counts on.
  const float coasted = e.drag > 0 ? (1 - std::exp(-e.drag * age)) / e.drag : age;
  return birthplace * (1 - e.gather * age / m_Life) + velocity * coasted;
}

Vec3 Particle::Sway(float age) const {
  const float phase = kTurn * (Draw(Lot::Sway) + m_Emitter.swayRate * age);
  return Vec3(std::sin(phase), 0, std::cos(phase)) * (m_Emitter.sway * age / m_Life);
}

float Particle::Draw(Lot lot, Emitter::Range range) const {
  constexpr int kBits = 24;
  // The seed is scrambled before the lot is added, because neighbouring particles have
  // neighbouring seeds: otherwise lot 1 of one would equal lot 0 of the next.
  const uint64_t bits = Scramble(Scramble(m_Seed) + static_cast<uint64_t>(lot)) >> (64 - kBits);
  return glm::mix(range.x, range.y, (static_cast<float>(bits) + 0.5f) / (1 << kBits));
}

Vec3 Particle::DrawDirection(Lot lot) const {
  // An even height with an even yaw covers the sphere evenly; two even angles would crowd at the
  // poles. The yaw uses the lot after the given one, which must therefore stay free.
  const float height = Draw(lot, {-1, 1});
  const float yaw = Draw(static_cast<Lot>(static_cast<int>(lot) + 1), {0, kTurn});
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::sin(yaw), height, radius * std::cos(yaw)};
}

}  // namespace tarnwick
