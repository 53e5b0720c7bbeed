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
  const float texel = ShadowMap::TexelSize(FramingFrom(0), map.Texels());
  EXPECT_GT(texel, 2 * kRadius / ShadowMap::kAroundEye);
  for (const float yaw : {30.0f, 90.0f, 135.0f, 180.0f, 260.0f})
    EXPECT_NEAR(ShadowMap::TexelSize(FramingFrom(yaw), map.Texels()), texel, texel * 1e-4f) << yaw;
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

/// A triangle that casts a shadow, lying flat at a height.
struct Caster {
  explicit Caster(float height) {
    for (const Vec3& corner : {Vec3(0, height, 0), Vec3(1, height, 0), Vec3(0, height, 1)}) {
      mesh.vertices.push_back({.position = corner});
      mesh.bounds.Add(corner);
    }
    mesh.indices = {0, 1, 2};
    part = {.mesh = &mesh, .bounds = mesh.bounds, .stamp = static_cast<uint64_t>(height * 100)};
    part.finest = part.stamp;
  }
  MeshPart mesh;
  DrawnPart part;
};

// On the move, a map for a framing that the one shown no longer serves is drawn beside it, half in each
// frame, and shows once it is whole; so is the exact one when the camera comes to rest. At rest a map that
// does not serve, and after a cut any map, is drawn at once as it is wanted.
TEST_F(ShadowMapTest, ANewFramingShowsOnceItIsDrawnWholeUnlessTheViewJumps) {
  Program depthOnly("depth");
  BatchCache batches(BatchCache::Contents::kPositions);
  DrawStats stats;
  const Caster low(0.5f), high(1.5f);
  const PartList parts{&low.part, &high.part};
  const auto update = [&](const Mat4& wanted, bool moving, bool jumped = false) {
    map.Update(wanted, {.parts = parts, .seen = kWholeView, .moving = moving, .jumped = jumped}, depthOnly,
               batches, stats);
    return map.DrawnFraming();
  };
  EXPECT_EQ(update(FramingFrom(0), false), FramingFrom(0));
  EXPECT_EQ(update(FramingFrom(2), true), FramingFrom(0)) << "a little turn needs no new map";
  EXPECT_EQ(update(FramingFrom(8), true), FramingFrom(0)) << "half of the new map shows";
  EXPECT_EQ(update(FramingFrom(9), true), FramingFrom(8)) << "the whole new map does not show";
  EXPECT_EQ(update(FramingFrom(20), true), FramingFrom(8));
  EXPECT_EQ(update(FramingFrom(21), false), FramingFrom(21)) << "at rest, shadows lag their light";
  EXPECT_EQ(update(FramingFrom(23), true), FramingFrom(21));
  EXPECT_EQ(update(FramingFrom(24), false), FramingFrom(21)) << "the first frame at rest draws the whole map";
  EXPECT_EQ(update(FramingFrom(24), false), FramingFrom(24)) << "shadows at rest lag their light";
  EXPECT_EQ(update(FramingFrom(26), false, true), FramingFrom(26)) << "after a cut, shadows lag their light";
}

}  // namespace
}  // namespace tarnwick
