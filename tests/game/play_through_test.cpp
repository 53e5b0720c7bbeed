/*
 * Compares real play with the checkpoints of the skip board, and plays from checkpoints and in
 * several window sizes to the end. The first test notes what the checkpoints set, then plays one
 * new game and stops at each of them to compare. OpenSteps says what may be done next and Player
 * does it.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/items/item_slots.h"
#include "devtools/checkpoints.h"
#include "open_steps.h"
#include "room/progress.h"
#include "whole_game.h"

namespace tarnwick {
namespace {

struct Progress {
  std::set<int> events;
  std::vector<int> bar;
  int crystals;

  static Progress Now() {
    Progress progress{{}, ItemsInBar(), GameRecord::crystalCount};
    for (int eventNo = 0; eventNo < kEventCount; ++eventNo) {
      if (IsEventSet(eventNo)) progress.events.insert(eventNo);
    }
    return progress;
  }
};

class PlayThrough : public WholeGame {
 protected:
  void PlayUpTo(const Progress& goal) {
    for (bool stepped = true; stepped;) {
      const std::vector<int> open = OpenSteps();
      // Takes the first open step that belongs to the goal and leaves the others alone. If the
      // goal holds 3 and 114 but not 4, step 3 is played, then 4 is passed over and 114 follows.
      const auto step = std::ranges::find_first_of(open, goal.events);
      stepped = step != open.end();
      if (stepped) player().Do(*step);
    }
  }
};

TEST_F(PlayThrough, ANewGameAgreesWithEveryCheckpoint) {
  Start();
  // Gathered before the play begins, because SkipTo would overwrite its progress. Index 0 is
  // checkpoint 2.
  std::vector<Progress> checkpoints;
  for (int checkpoint = 2; checkpoint <= kCheckpointCount; ++checkpoint) {
    SkipTo(checkpoint);
    // In play the opened door leads down by itself.
    if (IsEventSet(Event::kLiftsSolved)) SaveEvent(Event::kFloor3Reached);
    checkpoints.push_back(Progress::Now());
  }
  SkipTo(1);
  player().EnterGame();
  for (size_t i = 0; i < checkpoints.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "checkpoint " << i + 2);
    PlayUpTo(checkpoints[i]);
    const Progress played = Progress::Now();
    ASSERT_THAT(played.events, testing::ContainerEq(checkpoints[i].events));
    // The steps may have been played in another order than the checkpoint assumes, so the order in
    // the bar does not count.
    EXPECT_THAT(played.bar, testing::UnorderedElementsAreArray(checkpoints[i].bar));
    EXPECT_EQ(played.crystals, checkpoints[i].crystals);
  }
  EXPECT_TRUE(IsCleared());
}

TEST_F(PlayThrough, EveryCheckpointLeadsToTheEnd) {
  Start();
  for (int checkpoint = 1; checkpoint <= kCheckpointCount; ++checkpoint) {
    SkipTo(checkpoint);
    EXPECT_NO_THROW(player().Finish()) << "from checkpoint " << checkpoint;
  }
}

TEST_F(PlayThrough, TheHintsLeadToTheEndOnEveryAspectBand) {
  for (const Size& size :
       {Size(600, 800), Size(410, 590), Size(400, 600), Size(360, 780), Size(400, 800), Size(360, 800)}) {
    // Must be set before Start, which builds the game from launch. The widths run from 0.75 down
    // to 0.45 of the height.
    launch.size = size;
    Start();
    SkipTo(1);
    EXPECT_NO_THROW(player().Finish()) << size.x << "x" << size.y;
  }
}

}  // namespace
}  // namespace tarnwick
