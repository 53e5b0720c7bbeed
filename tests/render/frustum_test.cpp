#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "render/scene/frustum.h"

namespace tarnwick {
namespace {

// An eye at the origin that looks down -z, with a box to its side that reaches from in front to behind it.
const Mat4 kViewProjection =
    glm::perspective(glm::radians(60.0f), 1.0f, 0.1f, 100.0f) * glm::lookAt(Vec3(0), Vec3(0, 0, -1), kUp);

TEST(WindowOnTest, ABoxThatReachesBehindTheEyeCoversOnlyTheSideOnWhichItGoesOn) {
  const Rect inFront = WindowOn(Bounds{{-1, -1, -11}, {1, 1, -9}}, kViewProjection);
  EXPECT_GT(inFront.min.x, -0.5f);
  EXPECT_LT(inFront.max.x, 0.5f);

  const Rect beside = WindowOn(Bounds{{-2, -1, -3}, {-0.2f, 1, 1}}, kViewProjection);
  EXPECT_FALSE(beside.IsEmpty());
  EXPECT_LT(beside.Extent().x, 1);
  EXPECT_TRUE(beside.min.x == -1 || beside.max.x == 1);

  EXPECT_EQ(WindowOn(Bounds{{-1, -1, -1}, {1, 1, 1}}, kViewProjection), kWholeView);
}

// The half of the view in which +x lies, which space being left-handed is its left; ten units ahead, a unit
// is about a tenth of the view.
TEST(FrustumTest, LeavesOutATriangleOnlyIfItLiesWhollyBeyondOneSide) {
  const Frustum halfView(kViewProjection, {{-1, -1}, {0, 1}});
  const struct {
    std::array<Vec3, 3> corners;
    bool mayBeHeld;
  } kCases[] = {
      {{{{2, 0, -10}, {3, 0, -10}, {2, 1, -10}}}, true},       // inside
      {{{{-1, 0, -10}, {1, 0, -10}, {0, 1, -10}}}, true},      // across the middle
      {{{{-3, 0, -10}, {-2, 0, -10}, {-2, 1, -10}}}, false},   // in the other half
      {{{{-30, 0, -10}, {1, 30, -10}, {1, -30, -10}}}, true},  // its corners beyond different sides
      {{{{2, 0, 5}, {3, 0, 5}, {2, 1, 5}}}, false},            // behind the eye
  };
  for (const auto& [corners, mayBeHeld] : kCases) {
    EXPECT_EQ(halfView.MayHold(corners[0], corners[1], corners[2]), mayBeHeld) << corners[0].x;
  }
}

}  // namespace
}  // namespace tarnwick
