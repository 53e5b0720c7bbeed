#pragma once

#include "render/gl/program.h"
#include "render/scene/attention.h"
#include "render/scene/lamps.h"

namespace tarnwick {

/// The light of one area, or of the studio, for one view.
class Lighting {
 public:
  /// With a shadow map of so many texels along each side.
  Lighting(const Area* area, const View& view, const Attention& attention, Lamps::Burning lamps,
           int shadowTexels);

  const Mat4& ShadowFraming() const { return m_ShadowFraming; }
  /// Looks up shadows in a map framed a little otherwise, as it was last drawn.
  void UseShadowFraming(const Mat4& framing) { m_ShadowFraming = framing; }
  bool IsHazy() const { return m_Ambience.hazeDistance > 0; }
  void SetUniforms(Program& program) const;
  /// Changes with any of the uniforms.
  uint64_t Stamp() const;

 private:
  const Ambience& m_Ambience;
  Lamps::Burning m_Lamps;
  float m_Brightness;
  Vec3 m_TowardsKey;
  Vec3 m_PoolCenter;
  float m_PoolRadius;
  float m_ShadowRadius;
  float m_ShadowLift;  ///< A few texels.
  Mat4 m_ShadowFraming;
};

/// The direction of a yaw, raised by so many degrees.
inline Vec3 Heading(float yaw, float elevation) { return FromEuler({-elevation, yaw, 0}) * kForward; }

}  // namespace tarnwick
