/*
 * Works out where an area and its sights lie in the world and how brightly the area is lit. Boxes,
 * centres and facings are stored relative to the area's object, and each answer takes that
 * object's matrix anew, so it follows the object. CornersOf, FacesEye and IsOpen each judge one
 * sight and leave it to the caller to combine them.
 */
#include "engine/view/area.h"

namespace tarnwick {

void Area::Sight::Describe(Description& d) {
  d.Setting(FIELD(area));
  d.Setting(FIELD(center));
  d.Setting(FIELD(size));
  d.Setting(FIELD(within));
  d.Setting(FIELD(facing));
  d.Setting(FIELD(yaw));
  d.Setting(FIELD(shutBy));
  d.Setting(FIELD(shutAt));
}

void Area::Describe(Description& d) {
  d.Setting(FIELD(center));
  d.Setting(FIELD(size));
  d.Setting(FIELD(sees));
  d.Setting("sky", ambience.sky);
  d.Setting("ground", ambience.ground);
  d.Setting("key", ambience.key);
  d.Setting("keyStrength", ambience.keyStrength);
  d.Setting("keyYaw", ambience.keyYaw);
  d.Setting("keyElevation", ambience.keyElevation);
  d.Setting("keyFollowsView", ambience.keyFollowsView);
  d.Setting("keyBeyondPool", ambience.keyBeyondPool);
  d.Setting("haze", ambience.haze);
  d.Setting("hazeDistance", ambience.hazeDistance);
  d.Setting("unlit", m_Unlit);
  d.Setting("lampsToFill", m_LampsToFill);
  // Brightness divides by this.
  d.Requires(m_LampsToFill > 0, "lampsToFill must be above 0");
}

Bounds Area::WorldBox(Vec3 boxCenter, Vec3 boxSize) const {
  return Bounds{boxCenter - boxSize / 2.0f, boxCenter + boxSize / 2.0f}.Transformed(Self().WorldMatrix());
}

std::array<Vec3, 8> Area::CornersOf(const Sight& sight) const {
  // Turns the box about its own centre, then moves it into place. The other order would swing it
  // around the object's origin.
  const Mat4 box = Self().WorldMatrix() * glm::translate(Mat4(1), sight.center) *
                   glm::mat4_cast(FromEuler({0, sight.yaw, 0}));
  std::array<Vec3, 8> corners = Bounds{-sight.size / 2.0f, sight.size / 2.0f}.Corners();
  for (Vec3& corner : corners) corner = Vec3(box * Vec4(corner, 1));
  return corners;
}

bool Area::FacesEye(const Sight& sight, Vec3 eye) const {
  if (sight.facing == Vec3(0)) return true;
  const Mat4& world = Self().WorldMatrix();
  const Vec3 center(world * Vec4(sight.center, 1));
  // Only the sign counts, so `facing` needs no unit length. The mat3 leaves out the object's
  // position, which must not shift a direction.
  return glm::dot(eye - center, glm::mat3(world) * sight.facing) > 0;
}

bool Area::IsOpen(const Sight& sight) const {
  if (sight.shutBy.empty()) return true;
  const Ref<Object> parent = Self().Parent();
  // No parent or no such object leaves this null, which counts as open.
  const Ref<Object> shutter = parent ? parent->TryFind(sight.shutBy) : Ref<Object>();
  constexpr float kLeeway = 0.9999f;  // About a degree.
  // The dot product is the cosine of half the angle between the two turns; abs, because q and -q
  // are the same turn. With shutAt at 90 degrees about one axis, an unturned door gives 0.71 and
  // is open.
  return !shutter || !shutter->IsActive() ||
         std::abs(glm::dot(shutter->LocalPose().rotation, FromEuler(sight.shutAt))) < kLeeway;
}

float Area::Brightness(float burningLamps) const {
  // With m_Unlit 0.4 and m_LampsToFill 4, two lamps give 0.7, and four or more give 1.
  return glm::mix(m_Unlit, 1.0f, std::min(burningLamps / m_LampsToFill, 1.0f));
}

}  // namespace tarnwick
