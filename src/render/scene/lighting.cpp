/*
 * Gathers the light of one area, or of a fixed studio where there is none, and hands it to a
 * shader program. The constructor derives the brightness, the key's direction and the shadow
 * framing; SetUniforms sends them, and Stamp hashes them. A replaced shadow framing shows in
 * either only if it is set beforehand.
 */
#include "render/scene/lighting.h"

#include "engine/base/hash.h"
#include "render/scene/shadow_map.h"

namespace tarnwick {
namespace {

constexpr float kBounce = 0.8f;

constexpr Ambience kStudio{.sky = Color::Hex(0xAEB0C4),
                           .ground = Color::Hex(0xB09C90),
                           .key = Color::Hex(0xFFF4E2),
                           .keyStrength = 1.25f,
                           .keyYaw = -145,
                           .keyElevation = 38,
                           .keyBeyondPool = 1};

// From the camera's right, which stays level even when it looks straight down.
float YawOf(const View& view) {
  // Multiplying from the left applies the transpose, which undoes a rotation, so this is the
  // camera's right in the world. A right of (0, 0, -1) gives a yaw of 90.
  const Vec3 right = kRight * glm::mat3(view.view);
  return glm::degrees(std::atan2(-right.z, right.x));
}

}  // namespace

// Members are initialised in the order of their declaration, and the brightness needs the lamps
// already moved in. The ambience is held by reference, so the area must outlive this object. A
// pool radius of 10 gives a shadow radius of 13.
Lighting::Lighting(const Area* area, const View& view, const Attention& attention, Lamps::Burning lamps,
                   int shadowTexels)
    : m_Ambience(area ? area->ambience : kStudio),
      m_Lamps(std::move(lamps)),
      m_Brightness(area ? area->Brightness(m_Lamps.count) : 1),
      m_TowardsKey(Heading(m_Ambience.keyYaw + (m_Ambience.keyFollowsView ? YawOf(view) : 0),
                           m_Ambience.keyElevation)),
      m_PoolCenter(attention.Center()),
      m_PoolRadius(attention.Radius()),
      m_ShadowRadius(m_PoolRadius * 1.1f + 2),
      m_ShadowLift(m_ShadowRadius * 0.003f * ShadowMap::Coarseness(shadowTexels)),
      m_ShadowFraming(ShadowMap::Framing(m_TowardsKey, m_PoolCenter, m_ShadowRadius, shadowTexels)) {}

void Lighting::SetUniforms(Program& program) const {
  program.Set("uSky", Linear(m_Ambience.sky) * m_Brightness);
  program.Set("uGround", Linear(m_Ambience.ground) * m_Brightness);
  program.Set("uKey", Linear(m_Ambience.key) * m_Ambience.keyStrength * m_Brightness);
  program.Set("uBounce", kBounce * m_Brightness);
  program.Set("uTowardsKey", m_TowardsKey);
  program.Set("uPoolCenter", m_PoolCenter);
  program.Set("uPool", Vec3(m_PoolRadius * 0.55f, m_PoolRadius + 3.5f, m_Ambience.keyBeyondPool));
  // Without haze the factor is 0, which also avoids dividing by a distance of 0.
  program.Set("uHaze", Vec4(Linear(m_Ambience.haze), IsHazy() ? 1 / m_Ambience.hazeDistance : 0));
  program.Set("uShadowFraming", m_ShadowFraming);
  program.Set("uShadowLift", m_ShadowLift);
  program.Set("uLampCount", static_cast<int>(m_Lamps.places.size()));
  program.Set("uLampPlaces", m_Lamps.places);
  program.Set("uLampColors", m_Lamps.colors);
}

// A new value sent as a uniform has to enter here too. The key's yaw and elevation do so through
// its direction.
uint64_t Lighting::Stamp() const {
  const Ambience& a = m_Ambience;
  Hasher hash;
  hash.Add(a.sky)
      .Add(a.ground)
      .Add(a.key)
      .Add(a.keyStrength)
      .Add(a.keyBeyondPool)
      .Add(a.haze)
      .Add(a.hazeDistance);
  hash.Add(m_Brightness).Add(m_TowardsKey).Add(m_PoolCenter).Add(m_PoolRadius).Add(m_ShadowLift);
  hash.Add(m_ShadowFraming);
  for (size_t i = 0; i < m_Lamps.places.size(); ++i) hash.Add(m_Lamps.places[i]).Add(m_Lamps.colors[i]);
  return hash.Result();
}

}  // namespace tarnwick
