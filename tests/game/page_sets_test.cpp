/*
 * Checks that reading a hint leaves the room and the camera looking as they did before. Looks
 * takes a snapshot as a set of text lines, ReadHintAndAnswer turns the pages and closes the board,
 * and a second snapshot must equal the first. The hints are met once in the course of play and
 * once by setting the events by hand. A last test follows the fires shown while a page of another
 * floor is open.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "core/tags.h"
#include "engine/animation/animator.h"
#include "engine/scene/renderer.h"
#include "ui/hints/floor_fires.h"
#include "ui/hints/hint_controller.h"
#include "whole_game.h"

namespace tarnwick {
namespace {

/// A line for the camera and for each shown object of the room. Particles and animation are left out.
void ListLooks(const Object& object, std::set<std::string>& looks) {
  // An inactive object drops out together with its children, so one that was wrongly left hidden
  // shows up as missing lines.
  if (!object.IsActive()) return;
  // Rounding to steps of 1/500 hides float noise: 0.5004 and 0.5 both give 250. Adding 0 turns -0
  // into 0, which would otherwise print differently.
  const Vec3 at = glm::round(object.Position() * 500.0f) + 0.0f,
             ahead = glm::round(object.Forward() * 500.0f) + 0.0f;
  const Renderer* renderer = object.TryGet<Renderer>();
  const Color color = renderer ? renderer->GetColor() : kWhite;
  looks.insert(fmt::format("{} at {} {} {} facing {} {} {} in {} {} {}", object.Path(), at.x, at.y, at.z,
                           ahead.x, ahead.y, ahead.z, color.r, color.g, color.b));
  // The animated object keeps its own line; what hangs below it is skipped.
  if (object.TryGet<Animator>()) return;
  for (const auto& child : object.OwnedChildren()) ListLooks(*child, looks);
}

class PageSets : public WholeGame {
 protected:
  std::set<std::string> Looks() {
    std::set<std::string> looks;
    for (const char* tag : {Tag::kRoomController, Tag::kMainCamera})
      ListLooks(*world().FindWithTag(tag), looks);
    return looks;
  }

  void PageThrough() {
    while (player().CanTap("HintRightButton")) player().Tap("HintRightButton");
  }

  // Counts the hints that had an answer button. It starts at 0 for each test, as the fixture is
  // made anew.
  int answersRead = 0;

  void ReadHintAndAnswer() {
    PageThrough();
    if (player().CanTap("HintAnswerButton")) {
      player().Tap("HintAnswerButton");
      PageThrough();
      ++answersRead;
    }
    player().Tap("HintCloseButton");
  }
};

TEST_F(PageSets, EachOpensWhenItIsDueAndLeavesTheRoomAsItWas) {
  Start();
  player().EnterGame();
  while (!IsCleared()) {
    const int step = player().HintedStep();
    const std::set<std::string> before = Looks();
    player().Tap("HintButton");
    ReadHintAndAnswer();
    EXPECT_THAT(Looks(), testing::ContainerEq(before)) << "hint " << step;
    if (!IsEventSet(step)) player().Do(step);
  }
  EXPECT_EQ(answersRead, 25);
}

// Some hints never fall due for a player who does not dawdle.
TEST_F(PageSets, EveryHintOpensEvenOutOfTurn) {
  Start();
  SkipTo(36);
  player().EnterGame();
  std::vector<int> hints{0};
  hints.insert(hints.end(), HintOrder().begin(), HintOrder().end());
  for (const int hintNo : hints) {
    // Each event of the order except hintNo counts as done, which leaves this hint as the one that
    // is due. The room is then set up again and settled before the snapshot, or the late changes
    // would be blamed on the hint.
    for (const int eventNo : HintOrder()) GameRecord::eventInfo.at(eventNo) = eventNo != hintNo;
    world().FindWithTag(Tag::kRoomController)->Send("InitRoom");
    game().Settle();
    const std::set<std::string> before = Looks();
    player().Tap("HintButton");
    // Stops here on a mismatch, since the comparison below would name the wrong hint.
    ASSERT_EQ(GameRecord::hintNo, hintNo);
    ReadHintAndAnswer();
    EXPECT_THAT(Looks(), testing::ContainerEq(before)) << "hint " << hintNo;
  }
  EXPECT_EQ(answersRead, 25);
}

// Only the braziers of the player's floor have their fires; a page of another floor lights its own.
TEST_F(PageSets, APageOfAnotherFloorShowsTheFiresThatBurnThere) {
  Start();
  SkipTo(8);
  player().EnterGame();
  const FloorFires& fires = *world().All<FloorFires>().front();
  const FloorFires::Shown onThisFloor = fires.FiresShown();
  ASSERT_EQ(onThisFloor, FloorFires::Shown("000000000111"));
  player().Tap("HintButton");
  // Three of twelve marks are set both times, but the page moves them from places 10 to 12 of the
  // text to places 7 to 9.
  EXPECT_EQ(fires.FiresShown(), FloorFires::Shown("000000111000"))
      << "the pillars of 3F, whose braziers all burn";
  player().Tap("HintCloseButton");
  EXPECT_EQ(fires.FiresShown(), onThisFloor);
}

}  // namespace
}  // namespace tarnwick
