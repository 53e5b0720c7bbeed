#include <gtest/gtest.h>

#include "platform/windowless_context.h"
#include "render/scene/lighting.h"
#include "render/scene/shadow_map.h"

namespace tarnwick {
namespace {

constexpr float kElevation = 38;
constexpr Vec3 kMiddle{1, 0, 2};
constexpr float kRadius = 10;

Mat4 FramingFrom(float yaw, Vec3 middle = kMiddle, float radius = kRadius) {
  return ShadowMap::Framing(Heading(yaw, kElevation), middle, radius, ShadowMap::kAroundEye);
}

class ShadowMapTest : public testing::Test {
 protected:
  WindowlessContext context;
  ShadowMap map{ShadowMap::kAroundEye};
};

TEST_F(ShadowMapTest, ATexelIsAsWideWhicheverWayTheLightShines) {
  const float texel = map.TexelSize(FramingFrom(0));
  EXPECT_GT(texel, 2 * kRadius / ShadowMap::kAroundEye);
  for (const float yaw : {30.0f, 90.0f, 135.0f, 180.0f, 260.0f})
    EXPECT_NEAR(map.TexelSize(FramingFrom(yaw)), texel, texel * 1e-4f) << yaw;
}

TEST_F(ShadowMapTest, OnTheMoveServesForALittleTurnOrShiftButNotForAnotherWidth) {
  EXPECT_FALSE(map.Serves(FramingFrom(0)));  // Nothing is drawn yet.
  Program depthOnly("depth");
  BatchCache batches(BatchCache::Contents::kPositions);
  DrawStats stats;
  map.Update(FramingFrom(0), {.parts = {}}, depthOnly, batches, stats);
  struct Case {
    Mat4 wanted;
    bool served;
  };
  for (const auto& [wanted, served] :
       {Case{FramingFrom(2), true}, Case{FramingFrom(-2), true},
        Case{FramingFrom(0, kMiddle + Vec3(0.5f, 0, 0)), true}, Case{FramingFrom(8), false},
        Case{FramingFrom(0, kMiddle + Vec3(3, 0, 0)), false},
        Case{FramingFrom(0, kMiddle, 2 * kRadius), false}}) {
    EXPECT_EQ(map.Serves(wanted), served);
  }
}

}  // namespace
}  // namespace tarnwick
