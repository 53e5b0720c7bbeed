/*
 * Checks the conversions between Euler angles in degrees and rotations, and the signed difference
 * between two angles.
 */
#include "engine/math/math.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "axis " << i;
}

TEST(Euler, TurnsAboutZThenXThenY) {
  ExpectNear(FromEuler({0, 90, 0}) * kForward, kRight);
  ExpectNear(FromEuler({90, 0, 0}) * kForward, -kUp);
  ExpectNear(FromEuler({0, 0, 90}) * kRight, kUp);
  // The order of the turns shows here: Z takes right to up, X takes up to forward, and Y takes
  // forward back to right.
  ExpectNear(FromEuler({90, 90, 90}) * kRight, kRight);
  ExpectNear(FromEuler({90, 90, 0}) * kRight, -kForward);
}

TEST(Euler, ReadsBackWithin0To360) {
  // Angles come back wrapped, so 400 reads as 40 and -10 as 350. At a pitch of 90 the Y and Z
  // turns share an axis, and the reading must put the whole turn into Y.
  const std::pair<Vec3, Vec3> cases[] = {{{-10, -90, 400}, {350, 270, 40}},
                                         {{0, 360, 0}, {0, 0, 0}},
                                         {{0, 180, 0}, {0, 180, 0}},
                                         {{90, 60, 0}, {90, 60, 0}}};
  for (const auto& [given, read] : cases) ExpectNear(ToEuler(FromEuler(given)), read);
}

TEST(Angles, DeltaTakesTheShorterWay) {
  EXPECT_EQ(DeltaAngle(300, 0), 60);
  EXPECT_EQ(DeltaAngle(0, 300), -60);
  // Both ways are equally long here; the positive one is expected.
  EXPECT_EQ(DeltaAngle(180, 0), 180);
}

}  // namespace
}  // namespace tarnwick
