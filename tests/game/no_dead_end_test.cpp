/*
 * Plays the game in random ways and checks that it can still be brought to its end. One test draws
 * each step from those OpenSteps allows, one breaks the game off at a random frame and starts it
 * again, and one mixes stray input in between the steps. The draws come from one generator seeded
 * with the test parameter, so a failing run can be repeated.
 */
#include <random>

#include "open_steps.h"
#include "room/progress.h"
#include "whole_game.h"

namespace tarnwick {
namespace {

struct Closed {};

/// Runs with fixed seeds; --gtest_random_seed=N adds N to them.
class NoDeadEnd : public WholeGame, public testing::WithParamInterface<int> {
 protected:
  int Below(int limit) { return m_Random() % limit; }

  Vec2 AnyPoint() { return {Below(game().ScreenSize().x), Below(game().ScreenSize().y)}; }

  Vec2 AnyTarget() {
    std::vector<Vec2> points;
    for (const Target& target : HitTest(world()).Targets()) {
      if (target.point) points.push_back(*target.point);
    }
    // With no target in reach any point will do; Below(0) would divide by zero.
    return points.empty() ? AnyPoint() : game().Flip(points[Below(points.size())]);
  }

  void Fumble() {
    const int kind = Below(10);
    if (kind == 0) game().Drag(AnyTarget(), AnyPoint());
    if (kind == 1) game().Tap(AnyPoint());
    // Eight kinds in ten hit a real target, as most stray points would touch nothing.
    if (kind > 1) game().Tap(AnyTarget());
    game().Wait(Below(3) == 0 ? Below(90) / 60.0 : 0);
  }

 private:
  std::mt19937 m_Random = std::mt19937(GetParam() + GTEST_FLAG_GET(random_seed));
};

TEST_P(NoDeadEnd, StepsInAnyAllowedOrder) {
  Start();
  player().EnterGame();
  for (std::vector<int> open; !(open = OpenSteps()).empty();) player().Do(open[Below(open.size())]);
  EXPECT_TRUE(IsCleared());
}

TEST_P(NoDeadEnd, ClosedAndContinuedAtAnyMoment) {
  for (int runs = 0; runs < 200; ++runs) {
    Start();
    // The exception leaves whatever the player is doing, after 1 to 5400 frames. The hook is set
    // after Start, so the start itself is not cut off.
    game().afterFrame = [framesLeft = Below(60 * 90)]() mutable {
      if (framesLeft-- == 0) throw Closed();
    };
    try {
      return player().Finish();
    } catch (const Closed&) {
      continue;
    }
  }
  FAIL() << "the game never reached its end";
}

TEST_P(NoDeadEnd, RandomTapsAndDragsBetweenTheSteps) {
  Start();
  while (!IsEventSet(Event::kMiceCalled)) {
    for (int i = 0; i < 25; ++i) Fumble();
    player().EnterGame();
    if (const std::vector<int> open = OpenSteps(); !open.empty()) player().Do(open.front());
  }
  player().Finish();
}

INSTANTIATE_TEST_SUITE_P(Seeds, NoDeadEnd, testing::Values(1, 2));

}  // namespace
}  // namespace tarnwick
