/*
 * Plays a list of emitters against one clock without storing any particles. OnEnable resets the
 * clock, Animate advances it, and Collect works out which particle numbers may be alive at that
 * moment and asks a Particle for each sprite. For emitters whose particles stay behind, Animate
 * also records a trail of world matrices, from which SpaceAt finds where the effect stood at a
 * birth. Reach walks the same trail to enclose those particles.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/base/hash.h"

namespace tarnwick {
namespace {

bool HasLiveSystem(const Object& object) {
  // A system answers for its own children, so the search goes further down only through objects
  // without one.
  if (const auto* system = object.TryGet<ParticleSystem>()) return system->IsAlive();
  return std::ranges::any_of(object.OwnedChildren(), [](const auto& child) { return HasLiveSystem(*child); });
}

// The numbers of the particles that may be alive, from the first up to but not including the second.
std::pair<int64_t, int64_t> Candidates(const Emitter& emitter, double running) {
  if (emitter.rate <= 0) return {0, emitter.burst};
  const double emitted = std::min<double>(running, emitter.duration.value_or(running));
  // With a rate of 10, a longest life of 2 and 5 seconds run, this gives 30 to 51, so numbers 30
  // up to 50. Before the delay has passed the second number is 0 or less, which leaves the range
  // empty.
  return {std::ceil(std::max(running - emitter.life.y, 0.0) * emitter.rate),
          std::floor(emitted * emitter.rate) + 1};
}

}  // namespace

void ParticleSystem::Describe(Description& d) {
  d.Setting("emitters", m_Emitters);
  for (const Emitter& emitter : m_Emitters) {
    // Comparing the two conditions for inequality refuses both together as well as neither.
    d.Requires((emitter.burst > 0) != (emitter.rate > 0), "an emitter needs either a burst or a rate");
    d.Requires(!emitter.sizes.empty() && !emitter.colors.empty(), "an emitter needs a size and a colour");
  }
}

void ParticleSystem::OnEnable() {
  m_Time = 0;
  // Waypoints of an earlier run would carry times ahead of the restarted clock, while SpaceAt
  // searches a trail whose times ascend.
  m_Trail.clear();
  // Two flames side by side must not flicker in step.
  m_Seed = Hasher().Add(Self().Position()).Result();
  for (const Emitter& emitter : m_Emitters) {
    if (emitter.inWorld) m_TrailSeconds = std::max(m_TrailSeconds, emitter.life.y);
  }
}

void ParticleSystem::Animate(float seconds) {
  m_Time += seconds;
  if (m_TrailSeconds > 0) ExtendTrail();
}

void ParticleSystem::ExtendTrail() {
  // The new waypoint bears the present time, so the trimming below stops before the trail runs
  // empty.
  m_Trail.push_back({m_Time, Self().WorldMatrix()});
  while (m_Trail.front().time < m_Time - m_TrailSeconds) m_Trail.pop_front();
}

Mat4 ParticleSystem::SpaceAt(double time) const {
  const auto after = std::ranges::lower_bound(m_Trail, time, {}, &Waypoint::time);
  if (after == m_Trail.end()) return Self().WorldMatrix();
  // A birth before the first waypoint, as a delay below 0 brings about, takes the oldest place
  // known.
  if (after == m_Trail.begin()) return after->space;
  const Waypoint& before = *std::prev(after);
  const auto share = static_cast<float>((time - before.time) / (after->time - before.time));
  // Blending entry by entry is exact for a straight move; a turn between two waypoints is only
  // approximated.
  return before.space * (1 - share) + after->space * share;
}

Bounds ParticleSystem::Reach() const {
  Bounds reach;
  const auto around = [&](const Mat4& space, float radius) {
    const Vec3 middle(space[3]);
    // Emitter::Reach measures from the effect's middle, which is the matrix's last column, and in
    // its own units, hence the largest scale.
    const float scaled = radius * LargestScale(space);
    reach.Add(Bounds{middle - scaled, middle + scaled});
  };
  for (const Emitter& emitter : m_Emitters) {
    const float radius = emitter.Reach();
    around(Self().WorldMatrix(), radius);
    // What stays behind was born on the way, between two of the trail's places.
    if (emitter.inWorld) {
      for (const Waypoint& waypoint : m_Trail) around(waypoint.space, radius);
    }
  }
  return reach;
}

bool ParticleSystem::IsAlive() const {
  // EndTime counts the longest life that could be drawn, so this may hold a little after the last
  // particle has gone.
  const auto plays = [this](const Emitter& emitter) { return m_Time < emitter.EndTime(); };
  const auto lives = [](const auto& child) { return HasLiveSystem(*child); };
  return IsActive() &&
         (std::ranges::any_of(m_Emitters, plays) || std::ranges::any_of(Self().OwnedChildren(), lives));
}

void ParticleSystem::Collect(std::vector<ParticleSprite>& sprites) const {
  for (size_t i = 0; i < m_Emitters.size(); ++i)
    CollectFrom(m_Emitters[i], Hasher().Add(m_Seed).Add(i).Result(), sprites);
}

void ParticleSystem::CollectFrom(const Emitter& emitter, uint64_t seed,
                                 std::vector<ParticleSprite>& sprites) const {
  const auto [first, end] = Candidates(emitter, m_Time - emitter.delay);
  for (int64_t number = first; number < end; ++number) {
    const double birth = emitter.delay + (emitter.rate > 0 ? static_cast<double>(number) / emitter.rate : 0);
    const auto age = static_cast<float>(m_Time - birth);
    // The seed follows the particle's number, not its place in the loop, so it keeps its look
    // while the range moves on.
    const Particle particle(emitter, seed + number);
    if (particle.IsAliveAt(age))
      sprites.push_back(particle.At(age, emitter.inWorld ? SpaceAt(birth) : Self().WorldMatrix()));
  }
}

}  // namespace tarnwick
