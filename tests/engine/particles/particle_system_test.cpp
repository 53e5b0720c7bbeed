/*
 * Runs particle effects described in Lua for set lengths of time and compares the sprites they
 * yield with positions worked out by hand. The fixture loads one scene that holds the effects side
 * by side, and SpritesOf collects the current sprites of one of them by its path. The later tests
 * follow whole objects instead: how a pool takes an effect back and hands it out again, and how an
 * effect without a pool disappears.
 */
#include "engine/particles/particle_system.h"

#include <gtest/gtest.h>

#include "engine/particles/effect_pool.h"
#include "engine/time/tweens.h"
#include "support/test_scene.h"

namespace tarnwick {
namespace {

constexpr std::string_view kEffects = R"(
  local function system(emitter) return C.ParticleSystem { emitters = { emitter } } end
  return {
    Scene = {
      { name = "Effect", C.EffectPool {} },
      { name = "Shot", rot = { 0, 0, -90 }, scale = 2, system { burst = 3, life = 2, velocity = { 0, 1, 0 }, gravity = 4 } },
      { name = "Trail", system { rate = 10, life = 1, duration = 2, inWorld = true } },
      require "models.effects.flame" { name = "Flame" },
      { name = "Wild", pos = { 3, 1, 0 }, rot = { 20, 40, 0 }, scale = 1.5, C.ParticleSystem { emitters = {
        { rate = 40, life = { 0.5, 2 }, offset = { 0.3, 0.5, 0 }, area = { 0.5, 0.2, 0.5 }, velocity = { 0, 2, 0 },
          scatter = { 1, 1, 1 }, outward = { -1, 2 }, drag = 0.7, gravity = -1.5, orbit = 90, sway = 0.4,
          size = { 0.1, 0.4 }, stretch = 3, sizes = { 0.5, 2, 1 } },
        { burst = 30, life = 3, area = { 1, 1, 1 }, rim = true, gather = 1.5, outward = { 3, 3 }, gravity = 2 },
        { rate = 25, life = 1.5, inWorld = true, scatter = { 0.5, 0, 0.5 }, size = { 0.2, 0.2 } },
      } } },
    },
    Puff = { C.FX_AutoDespawn {}, system { burst = 1, life = 0.2 }, { name = "Embers", system { burst = 1, life = 0.8 } } },
    Mark = { C.FX_TimeDespawn { m_DespawnTime = 0.3 } },
  })";

class ParticleSystemTest : public testing::Test {
 protected:
  ParticleSystemTest() {
    scene.Load();
    scene.RunFrames();
  }

  // Callers rely on the order of the sprites: the oldest particle comes first.
  std::vector<ParticleSprite> SpritesOf(std::string_view path) {
    std::vector<ParticleSprite> sprites;
    scene[path].Get<ParticleSystem>()->Collect(sprites);
    return sprites;
  }

  TestScene scene{kEffects};
};

TEST_F(ParticleSystemTest, ABurstFliesInTheEffectsSpaceAndFallsInTheWorlds) {
  scene.Run(1);
  const auto sprites = SpritesOf("Shot");
  ASSERT_EQ(sprites.size(), 3U);
  // The turn of -90 about Z sends the upward velocity along x, and the scale of 2 doubles it, so x
  // is 2 after one second. Gravity keeps pointing down in the world but is scaled too: 4 / 2 * 2 =
  // 4 units of fall.
  EXPECT_LT(glm::distance(sprites[0].position, Vec3(2, -4, 0)), 0.001f);
  EXPECT_FLOAT_EQ(sprites[0].size.x, 2);
  scene.Run(1.1f);
  EXPECT_TRUE(SpritesOf("Shot").empty());
}

TEST_F(ParticleSystemTest, ATrailStaysWhereItWasLaidAndDiesOutAfterItsStream) {
  // The effect moves 10 units a second and lays a particle every 0.1 s. At 1.55 s those born from
  // 0.6 to 1.5 s are within their life of 1 s: ten of them, at x = 6 to 15.
  MoveTo(scene["Trail"], {20, 0, 0}, 2).Ease(Ease::Linear);
  scene.Run(1.55f);
  const auto sprites = SpritesOf("Trail");
  ASSERT_EQ(sprites.size(), 10U);
  EXPECT_NEAR(sprites.front().position.x, 6, 0.01f);
  EXPECT_NEAR(sprites.back().position.x, 15, 0.01f);
  // This is 2.95 s after the start. The stream lasts 2 s and its last particle one more, so the
  // effect is still alive now and dead at 3.05 s.
  scene.Run(1.4f);
  EXPECT_TRUE(scene["Trail"].Get<ParticleSystem>()->IsAlive());
  scene.Run(0.1f);
  EXPECT_FALSE(scene["Trail"].Get<ParticleSystem>()->IsAlive());
}

// A view leaves out an effect whose reach it does not see, so a particle outside it would vanish.
TEST_F(ParticleSystemTest, EveryParticleStaysWithinTheEffectsReach) {
  // Moving both effects matters because their inWorld particles stay behind, and the reach has to
  // stretch back to them.
  MoveTo(scene["Wild"], {9, 2, -4}, 2).Ease(Ease::Linear);
  MoveTo(scene["Trail"], {20, 0, 0}, 2).Ease(Ease::Linear);
  for (int step = 0; step < 12; ++step) {
    scene.Run(0.25f);
    for (const std::string_view path : {"Wild", "Shot", "Trail", "Flame"}) {
      const Bounds reach = scene[path].Get<ParticleSystem>()->Reach();
      const std::vector<ParticleSprite> sprites = SpritesOf(path);
      for (const ParticleSprite& sprite : sprites) {
        // Half the longer side is taken on each axis, so the sprite's extent has to fit into the
        // reach and not just its centre.
        const Vec3 half(std::max(sprite.size.x, sprite.size.y) / 2);
        EXPECT_TRUE(reach.Contains(sprite.position - half) && reach.Contains(sprite.position + half))
            << path << " after " << (step + 1) * 0.25f << " s";
      }
    }
  }
}

TEST_F(ParticleSystemTest, AFlameBurnsFullyFromItsFirstFrameAndKeepsNobodyWaiting) {
  const size_t atFirst = SpritesOf("Flame").size();
  scene.Run(10);
  // A flame that started empty would grow far beyond its first count within 10 s; here the two may
  // differ by a quarter at most.
  EXPECT_NEAR(atFirst, SpritesOf("Flame").size(), atFirst / 4.0);
  EXPECT_FALSE(scene.world.IsBusy());
}

TEST_F(ParticleSystemTest, APooledEffectIsHandedBackWhenItsChildrenHaveDiedAndUsedAgain) {
  EffectPool& pool = *scene["Effect"].Get<EffectPool>();
  const Ref<Object> first = pool.Spawn({"Puff"}, {1, 2, 3});
  scene.Run(0.9f);
  // The longest particle life in Puff is the 0.8 s of its child, yet at 0.9 s the first copy is
  // still in use, so the pool has to supply another. By 1.1 s the first is inactive and the next
  // Spawn must return that same object, moved and burning anew.
  EXPECT_NE(pool.Spawn({"Puff"}, Vec3(0)), first);
  scene.Run(0.2f);
  EXPECT_FALSE(first->IsActive());
  EXPECT_EQ(pool.Spawn({"Puff"}, {4, 5, 6}), first);
  EXPECT_EQ(first->Position(), Vec3(4, 5, 6));
  EXPECT_TRUE(first->Get<ParticleSystem>()->IsAlive());
}

TEST_F(ParticleSystemTest, AnEffectFromNoPoolRemovesItself) {
  const Ref<Object> mark = scene.world.Instantiate({"Mark"}, scene["."]);
  scene.Run(0.25f);
  // A Ref turns false once its object is gone. The mark's time is 0.3 s, so it is there at 0.25 s
  // and gone at 0.35 s.
  EXPECT_TRUE(mark);
  scene.Run(0.1f);
  EXPECT_FALSE(mark);
}

}  // namespace
}  // namespace tarnwick
