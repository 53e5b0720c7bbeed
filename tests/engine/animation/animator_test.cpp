/*
 * Runs one puppet through the states of an Animator and reads the poses of its parts after set
 * times. Walk loops until "stop" leads to brake, brake runs on into stand by itself, and "go"
 * leads from stand back to walk. Separate tests cover faulty state tables and the curve between
 * keys.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "support/test_scene.h"

namespace tarnwick {
namespace {

// Walk starts on loading. Brake holds the arm at 10 and hides the hat from 0.75 seconds on, while
// stand touches neither of them, so leaving brake has to restore both.
constexpr std::string_view kPuppet = R"(
  local animation = require "lib.animation"
  local function rise(from, to) return animation.keys("Arm", { [0] = { pos = { 0, from, 0 } }, [1] = { pos = { 0, to, 0 } } }) end
  return { Scene = animation.animated({ C.Bell {}, { name = "Body", { name = "Arm", pos = { 5, 0, 0 } }, { name = "Hat" } } }, {
    walk = { length = 1, loop = true, on = { stop = "brake" }, events = { { 0.5, "Ring" } }, rise(0, 2) },
    brake = { length = 1, blend = 0.5, next = "stand", rise(10, 10), animation.show("Hat", { [0] = true, [0.75] = false }) },
    stand = { on = { go = "walk" }, animation.wave("Body", { 0, 20, 0 }, 2), animation.hold { Body = { 0, 30, 0 } } },
  }, "walk") })";

struct Bell : Component {
  void Describe(Description& d) override {
    d.Message("Ring", [this] { ++rings; });
  }
  int rings = 0;
};

class AnimatorTest : public testing::Test {
 protected:
  AnimatorTest() {
    // Registered before Load, because the scene's Lua already names C.Bell.
    scene.classes.Add<Bell>();
    scene.Load();
    scene.RunFrames();
    animator = scene["."].Get<Animator>();
  }

  float ArmHeight() { return scene["Body/Arm"].LocalPosition().y; }

  TestScene scene{kPuppet};
  Ref<Animator> animator;
};

TEST_F(AnimatorTest, ALoopOffsetsTheRestPoseAndSendsItsEventInEveryRound) {
  scene.Run(2.25f);
  EXPECT_EQ(scene["Body/Arm"].LocalPosition().x, 5);
  // The third round is at 0.25, where smooth easing gives 3 * 0.25² - 2 * 0.25³ = 0.15625 of the
  // rise of 2. The bell has rung at 0.5 and 1.5, and the x of 5 comes from the rest pose.
  EXPECT_NEAR(ArmHeight(), 0.3125f, 0.001f);
  EXPECT_EQ(scene["."].Get<Bell>()->rings, 2);
  // An endless loop must not count as busy, or waiting for the scene to settle would never end.
  EXPECT_FALSE(scene.world.IsBusy());
}

TEST_F(AnimatorTest, ATriggerBlendsIntoItsStateWhichLeadsOnAndPutsThePartsBack) {
  animator->SetTrigger("stop");
  scene.Run(0.25f);
  // Half of the 0.5 second blend has passed, so the arm is midway between its height of 0 at the
  // trigger and the 10 of brake.
  EXPECT_NEAR(ArmHeight(), 5, 0.01f);
  scene.Run(0.6f);
  EXPECT_FALSE(scene["Body/Hat"].IsActive());
  scene.Run(0.25f);
  EXPECT_EQ(animator->State(), "stand");
  EXPECT_EQ(ArmHeight(), 0);
  EXPECT_TRUE(scene["Body/Hat"].IsActive());
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionUnlessAStateIsPlayed) {
  animator->Play("brake");
  // Brake has no transition for "go", so the trigger is held until stand follows after one second
  // and takes it at once.
  animator->SetTrigger("go");
  scene.Run(1.1f);
  EXPECT_EQ(animator->State(), "walk");

  animator->SetTrigger("go");
  // Playing a state directly discards the waiting trigger, which would otherwise lead from stand
  // back to walk.
  animator->Play("stand");
  scene.Run(1);
  EXPECT_EQ(animator->State(), "stand");
}

TEST_F(AnimatorTest, PlayShowsAtOnceAndTracksAddUpAtTheirOwnPace) {
  animator->Play("stand");
  // No frame has run since Play. The wave starts at its peak of 20 on top of the held 30, and
  // after 3 seconds, one and a half periods, it is at -20, which leaves 10.
  EXPECT_NEAR(scene["Body"].LocalEuler().y, 50, 0.01f);
  scene.Run(3);
  EXPECT_NEAR(scene["Body"].LocalEuler().y, 10, 0.01f);
}

TEST_F(AnimatorTest, UnknownNamesAreErrorsThatChangeNothing) {
  animator->Play("fly");
  animator->SetTrigger("land");
  EXPECT_THAT(scene.log.TakeErrors(), testing::SizeIs(2));
  EXPECT_EQ(animator->State(), "walk");
}

TEST(AnimatorContentTest, FaultyStatesAreRefused) {
  const std::pair<std::string, std::string> kFaults[] = {
      {R"(next = "gone")", "no state \"gone\""},
      {R"(loop = true)", "needs a length"},
      {R"(length = 1, events = { { 2, "Ring" } })", "within its state"},
      {R"(tracks = { { part = "Leg", property = "scale", keys = { { 0, 1 } } } })", "no object \"Leg\""},
      {R"(tracks = { { part = ".", property = "scale", keys = { { 1, 1 }, { 1, 2 } } } })", "must rise"},
  };
  for (const auto& [state, complaint] : kFaults) {
    TestScene scene("return { Scene = { C.Animator { states = { only = { " + state + " } } } } }");
    // The fault must surface while loading, with a message that says what is wrong.
    EXPECT_THAT([&] { scene.Load(); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(complaint)));
  }
}

TEST(CurveTest, FlowsThroughAKeyOnTheWayAndNeverOvershoots) {
  const Curve curve({{0, Vec3(0)}, {1, Vec3(1)}, {2, Vec3(10)}, {5, Vec3(10)}}, Curve::Kind::Smooth);
  // The curve keeps moving through the key at 1, where easing every stretch separately would bring
  // it to a halt.
  EXPECT_GT(curve.At(1.01f).x - curve.At(0.99f).x, 0.02f);
  // A curve that never falls and ends at 10 cannot rise above 10 on its way. The loop runs past
  // the last key at 5 to cover the time after the end as well.
  for (float time = 0; time < 6; time += 0.05f) EXPECT_LE(curve.At(time).x, curve.At(time + 0.05f).x + 1e-4f);
}

}  // namespace
}  // namespace tarnwick
