/*
 * Checks tweens of position, turn, scale and colour by stopping the world at chosen moments and
 * comparing the box with values worked out by hand. Near allows for rounding where a value is
 * caught halfway, while end values are often compared exactly. Callbacks are bound to a separate
 * listener object, so that the tests can destroy the box or the listener independently, and the
 * number of completions shows whether a callback ran, and how often.
 */
#include <gtest/gtest.h>

#include "engine/scene/renderer.h"
#include "engine/time/tweens.h"
#include "support/test_scene.h"

namespace tarnwick {
namespace {

testing::AssertionResult Near(Vec3 actual, Vec3 expected) {
  if (glm::distance(actual, expected) < 0.002f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << actual.x << ", " << actual.y << ", " << actual.z;
}

class TweenTest : public testing::Test {
 protected:
  // The order of the members matters: the box and the listener are created in the scene's world.
  TestScene scene{"return {}"};
  Object& box = scene.world.CreateObject("Box");
  Component& listener = scene.world.CreateObject("Listener").Add<Component>();
  int completions = 0;
  std::function<void()> count = [this] { ++completions; };
};

TEST_F(TweenTest, EasesOutByDefaultAndCompletesOnceOnTheExactFrame) {
  MoveTo(box, {4, 0, 0}, 1).OnComplete(listener, count);
  scene.RunFrames(30);
  // Halfway in time the default ease has covered three quarters of the way, 1 - 0.5 * 0.5, hence 3
  // of 4.
  EXPECT_TRUE(Near(box.LocalPosition(), {3, 0, 0}));
  scene.RunFrames(29);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(scene.world.IsBusy());
  scene.RunFrames(1);
  EXPECT_EQ(box.LocalPosition(), Vec3(4, 0, 0));
  EXPECT_FALSE(scene.world.IsBusy());
  scene.RunFrames(5);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TakesItsStartAfterTheDelayAndLeavesOtherCoordinatesAlone) {
  MoveTo(box, Axis::Y, 10, 1).Delay(1).Ease(Ease::Linear);
  MoveTo(box, Axis::X, 3, 1.5f);
  scene.Run(0.5f);
  // The Y tween is still waiting, so it later starts from this 6 and is halfway to 10 at 1.5 s.
  // The X tween is under way; it keeps to its own course and still ends on 3.
  box.SetLocalPosition({0, 6, 0});
  scene.Run(1);
  EXPECT_TRUE(Near(box.LocalPosition(), {3, 8, 0}));
}

TEST_F(TweenTest, TurnsToTheShortWayButByTheWholeAngleAboutItsOwnAxes) {
  box.SetLocalEuler({0, 350, 0});
  TurnTo(box, {0, 30, 0}, 1).Ease(Ease::Linear);
  scene.Run(0.5f);
  // From 350 to 30 the short way is 40 degrees upwards, and its middle is 370, which reads as 10.
  EXPECT_NEAR(box.LocalEuler().y, 10, 0.01f);
  scene.Settle();

  box.SetLocalEuler({0, 90, 0});
  TurnBy(box, {540, 0, 0}, 1).Ease(Ease::Linear);
  // Half of 540 is 270 degrees about the box's own X axis. That takes forward to up, and the yaw
  // of 90 then takes right to backward.
  scene.Run(0.5f);
  EXPECT_TRUE(Near(box.Forward(), kUp));
  EXPECT_TRUE(Near(box.Right(), -kForward));
}

TEST_F(TweenTest, WorldTweensSeeThroughTheParent) {
  listener.Self().SetLocalPose({{0, 5, 0}, FromEuler({0, 90, 0})});
  box.SetParent(listener.Self());
  MoveWorldTo(box, Axis::Y, 1, 0.2f);
  TurnWorldTo(box, {0, 120, 0}, 0.2f);
  scene.Settle();
  // The parent stands at height 5 with a yaw of 90, so a world height of 1 is -4 locally and a
  // world yaw of 120 is 30.
  EXPECT_TRUE(Near(box.LocalPosition(), {0, -4, 0}));
  EXPECT_NEAR(box.LocalEuler().y, 30, 0.01f);
}

TEST_F(TweenTest, APunchSwingsOutAndEndsOnItsOwnScale) {
  box.SetLocalScale(Vec3(2));
  PunchScale(box, Vec3(0.5f), 0.2f);
  scene.Run(0.1f);
  EXPECT_TRUE(Near(box.LocalScale(), Vec3(2.5f)));
  scene.Settle();
  EXPECT_EQ(box.LocalScale(), Vec3(2));
  // With 0 as the last argument the swing does not pass to the other side; with 1 it does, here by
  // half.
  EXPECT_EQ(PunchSwing(0.75f, 2, 0), 0);
  EXPECT_FLOAT_EQ(PunchSwing(0.75f, 2, 1), -0.5f);
}

TEST_F(TweenTest, APathIsTravelledAtAnEvenSpeedAndACurveRoundsItsCorner) {
  const std::vector<Vec3> points{{1, 0, 0}, {1, 0, 0}, {1, 3, 0}};
  MoveAlong(box, points, PathKind::Straight, 1).Ease(Ease::Linear);
  scene.Run(0.5f);
  // The path starts at the box itself: 1 unit to the first point, nothing to its duplicate and 3
  // more up, 4 in all. Half of that ends 1 above the corner.
  EXPECT_TRUE(Near(box.LocalPosition(), {1, 1, 0}));

  const TweenPath curve(std::array<Vec3, 3>{{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}}, PathKind::CatmullRom);
  EXPECT_TRUE(Near(curve.At(0.5f), {2, 0, 0}));
  // The curve passes through its points, so to round the corner it dips below the first leg before
  // reaching it.
  EXPECT_LT(curve.At(0.35f).y, -0.1f);
  EXPECT_EQ(curve.At(1), Vec3(2, 2, 0));
}

TEST_F(TweenTest, AGroupPlaysItsMembersInOrderEachFromWhereTheLastLeftOff) {
  TweenGroup(box)
      .Append(MoveTo(box, {2, 0, 0}, 1).OnComplete(listener, count))
      .Join(ScaleTo(box, Vec3(3), 0.5f).Delay(1))
      .AppendInterval(0.5f)
      .Append(MoveTo(box, {2, 2, 0}, 1).Ease(Ease::Linear))
      .OnComplete(listener, count);
  scene.Run(2.5f);
  EXPECT_TRUE(Near(box.LocalPosition(), {2, 1, 0}));
  EXPECT_EQ(box.LocalScale(), Vec3(3));
  EXPECT_EQ(completions, 1);
  scene.Run(0.5f);
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndEndlessOnesKeepNobodyWaiting) {
  const Tween step = MoveTo(box, Axis::X, 1, 0.5f).Ease(Ease::Linear).OnComplete(listener, count);
  const Tween loop = TweenGroup(box).Append(step).Append(MoveTo(box, Axis::X, 9, 0.5f)).Loop(kForever);
  MoveTo(box, Axis::Y, 1, 1).Ease(Ease::Linear).Loop(2, Repeat::Yoyo);
  scene.Run(1.25f);
  // The group takes 1 s a round, so its second round is 0.25 s into the first step and x has gone
  // back to start from 0. The Yoyo tween is on its way back from 1.
  EXPECT_TRUE(Near(box.LocalPosition(), {0.5f, 0.75f, 0}));
  scene.Run(1);
  // The step ended at 0.5 s and 1.5 s; its third end would come at 2.5 s.
  EXPECT_EQ(completions, 2);
  EXPECT_FALSE(scene.world.IsBusy());
  loop.Kill();
  scene.Run(0.5f);
  // Kill leaves x where it was, and the step inside the group ends with it.
  EXPECT_TRUE(Near(box.LocalPosition(), {0.5f, 0, 0}));
  EXPECT_FALSE(step.IsPlaying());
}

TEST_F(TweenTest, KillingSkipsTheCallbackAndCompletingRunsIt) {
  MoveTo(box, {9, 9, 9}, 1).OnComplete(listener, count);
  KillTweens(box);
  Renderer& renderer = box.Add<Renderer>();
  // Complete applies the end value and runs the callback at once, without a frame.
  ColorTo(renderer, kBlack, 1).OnComplete(listener, count).Complete();
  EXPECT_EQ(renderer.GetColor(), kBlack);
  scene.Run(2);
  EXPECT_EQ(box.LocalPosition(), Vec3(0));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, OutlivesItsListenerAndIgnoresActivation) {
  MoveTo(box, {1, 0, 0}, 1).OnComplete(listener, count);
  listener.Self().Destroy();
  box.SetActive(false);
  // Neither the missing listener nor the inactive box stops the move; only the callback is
  // dropped.
  scene.Settle();
  EXPECT_EQ(box.LocalPosition(), Vec3(1, 0, 0));
  EXPECT_EQ(completions, 0);
}

Sequence CountAfter(Tween tween, std::function<void()> count) {
  co_await tween;
  count();
}

TEST_F(TweenTest, EndsWithItsObjectAndReleasesWhoeverAwaitsIt) {
  listener.StartSequence(CountAfter(MoveTo(box, {1, 0, 0}, 5).OnComplete(listener, [] { FAIL(); }), count));
  scene.Run(1);
  EXPECT_EQ(completions, 0);
  box.Destroy();
  // The tween had 4 s left. Destroying its target must skip its own callback and still wake the
  // sequence that awaits it, which then counts.
  scene.RunFrames(2);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(scene.world.IsBusy());
}

}  // namespace
}  // namespace tarnwick
