/*
 * Follows the camera and turns its depth of focus into the reach of a light and the softness of
 * what lies behind. Follow comes first in a frame, as the getters read what it leaves: it probes
 * for a new aim only when the view or its parts have changed, then eases the focus towards that
 * aim.
 */
#include "render/scene/attention.h"

#include "engine/base/hash.h"

namespace tarnwick {
namespace {

constexpr float kCutDistance = 1.5f;
constexpr float kCutCosine = 0.97f;
constexpr float kDriftRate = 9;
constexpr float kFarthestSubject = 70;
constexpr float kUsualHeightOverWidth = 16.0f / 9;

// Half widths at depth 1, of views of about 50 and 60 degrees.
constexpr float kCloseUp = 0.265f;
constexpr float kWideView = 0.325f;

/// Softness starts this much deeper than what must be sharp, and is full at the second.
constexpr float kSoftFrom = 1.12f;
constexpr float kSoftAt = 1.6f;

float Drift(float from, float to, float share) {
  // Eases by ratio: from 2 to 8, a share of 0.5 gives 4. Both depths must be above zero.
  const float between = from * std::pow(to / from, share);
  return std::abs(between / to - 1) < 0.01f ? to : between;
}

uint64_t Signature(const View& view, const PartList& parts) {
  Hasher hasher;
  hasher.Add(view.view).Add(view.projection);
  uint64_t meshes = 0;
  // A sum does not depend on the order of the parts. Restless ones are left out, so that their
  // changes alone set off no new probe.
  for (const DrawnPart* part : parts) meshes += part->restless ? 0 : part->stamp;
  return hasher.Add(meshes).Result();
}

}  // namespace

void Attention::Follow(const View& view, const PartList& parts, double time) {
  const Vec3 forward = kForward * glm::mat3(view.view);
  // As m_Forward starts at zero, the first frame counts as a cut and takes its focus straight from
  // the aim.
  m_Cut = glm::distance(m_Eye, view.eye) > kCutDistance || glm::dot(m_Forward, forward) < kCutCosine;
  m_Eye = view.eye;
  m_Forward = forward;
  m_HalfWidth = 1 / view.projection[0][0];

  const uint64_t signature = Signature(view, parts);
  if (std::exchange(m_Probed, signature) != signature) m_Aim = FindFocus(view, parts);
  const float share = 1 - std::exp(-kDriftRate * static_cast<float>(time - std::exchange(m_Time, time)));
  if (m_Cut) m_Focus = m_Aim;
  m_Focus = {Drift(m_Focus.subject, m_Aim.subject, share), Drift(m_Focus.sharp, m_Aim.sharp, share),
             m_Aim.background};
}

float Attention::Depth() const { return std::min(m_Focus.subject, kFarthestSubject); }

float Attention::Radius() const { return Depth() * m_HalfWidth * kUsualHeightOverWidth; }

Vec2 Attention::SoftnessByDepth() const {
  const float strength = 1 - glm::smoothstep(kCloseUp, kWideView, m_HalfWidth);
  if (m_Focus.background < m_Focus.sharp * kSoftFrom * kSoftFrom) return Vec2(0);
  // Scaled by strength, this is (depth / sharp - 1.12) / 0.48: if sharp is 10, softness starts at
  // depth 11.2 and is full at 16.
  return Vec2(1 / m_Focus.sharp, -kSoftFrom) * (strength / (kSoftAt - kSoftFrom));
}

}  // namespace tarnwick
