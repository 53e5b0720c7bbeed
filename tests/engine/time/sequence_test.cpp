/*
 * Checks when coroutine sequences run and when they stop. The Co functions count or act between
 * their waits, some of them through inner sequences, and a component on an otherwise empty scene
 * starts them. The tests then advance the world by frames or seconds and compare the count and
 * whether the world is busy.
 */
#include "engine/time/sequence.h"

#include <gmock/gmock.h>

#include "support/test_scene.h"

namespace tarnwick {
namespace {

Sequence CoCountSeconds(int* count) {
  for (int i = 0; i < 2; ++i) {
    ++*count;
    co_await Seconds(1);
  }
}

Sequence CoCountTwice(int* count) {
  co_await CoCountSeconds(count);
  co_await CoCountSeconds(count);
}

Sequence CoFollow(Ref<Object> object) {
  co_await NextFrame();
  object->SetActive(true);
}

Sequence CoFollowThenCount(Ref<Object> object, int* count) {
  co_await CoFollow(object);
  ++*count;
}

class SequenceTest : public testing::Test {
 protected:
  // The scene must be declared before the owner, which lives in its world.
  TestScene scene{"return {}"};
  Component& owner = scene.world.CreateObject("Owner").Add<Component>();
  int count = 0;
};

TEST_F(SequenceTest, RunsAtOnceAndThenOnTimeThroughInnerSequences) {
  owner.StartSequence(CoCountTwice(&count));
  for (int second = 1; second <= 4; ++second) {
    EXPECT_EQ(count, second);
    // A second is 60 frames: after 59 the count must stand still, and the 60th raises it. The
    // first count comes before any frame has run.
    scene.RunFrames(59);
    EXPECT_EQ(count, second);
    EXPECT_TRUE(scene.world.IsBusy());
    scene.RunFrames(1);
  }
  EXPECT_FALSE(scene.world.IsBusy());
}

TEST_F(SequenceTest, AWaitOfZeroLastsUntilTheNextFrame) {
  // The outer callback runs in the first frame. The wait it starts there must not end in that same
  // frame.
  owner.After(0, [&] { owner.After(0, [&] { ++count; }); });
  scene.RunFrames();
  EXPECT_EQ(count, 0);
  scene.RunFrames();
  EXPECT_EQ(count, 1);
}

TEST_F(SequenceTest, RestsWhileInactiveAndEndsWithItsObject) {
  owner.StartSequence(CoCountTwice(&count));
  scene.Run(0.5f);
  owner.Self().SetActive(false);
  scene.Run(5);
  owner.Self().SetActive(true);
  // Only active time counts: 0.5 s before the rest and 0.4 s after it make 0.9 s, so the second
  // count is still 0.1 s away.
  scene.Run(0.4f);
  EXPECT_EQ(count, 1);
  scene.Run(0.1f);
  EXPECT_EQ(count, 2);
  owner.Self().Destroy();
  scene.Run(5);
  EXPECT_EQ(count, 2);
}

TEST_F(SequenceTest, CanBeStoppedAndNeedNotKeepThePlayerWaiting) {
  owner.StopSequence(owner.After(1, [&] { count += 100; }));
  owner.StartSequence(CoCountTwice(&count), Presence::Ambient);
  scene.Run(1);
  EXPECT_EQ(count, 2);
  // The sequence has two more seconds to go, but an ambient one does not make the world busy.
  EXPECT_FALSE(scene.world.IsBusy());
}

TEST_F(SequenceTest, EndsWithALoggedErrorWhereAnObjectIsMissing) {
  // The null reference fails in the inner sequence. That has to end the outer one too, before it
  // counts, and be logged once.
  owner.StartSequence(CoFollowThenCount(nullptr, &count));
  scene.Settle();
  EXPECT_EQ(count, 0);
  EXPECT_THAT(scene.log.TakeErrors(), testing::SizeIs(1));
}

}  // namespace
}  // namespace tarnwick
