/*
 * Puts each entry of kUnitCases through the same checks: refusal and opening, the prerequisite,
 * leaving and returning, and a rebuilt room. The fixture makes a bench from the entry's name and
 * settings, with the unit already entered. The tests then play the entry's solution and compare
 * what was heard, stored and shown with what the entry expects.
 */
#include "every_unit.h"

#include <fmt/format.h>

#include "support/gestures.h"
#include "unit_bench.h"
#include "units/row_unit.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

class EveryUnit : public testing::TestWithParam<UnitCase> {
 protected:
  void ExpectRefusal() {
    bench.TakeHeard();
    bench.Play("OK");
    EXPECT_THAT(bench.TakeHeard(), ElementsAre("PlayLockKeySound"));
    EXPECT_FALSE(bench.IsSolved());
  }

  // Must stay above bench, whose initializer reads it: members are initialized in the order of
  // their declaration.
  const UnitCase& unit = GetParam();
  UnitBench bench{unit.name, unit.settings};
};

TEST_P(EveryUnit, RefusesAWrongAnswerAndThenOpensInOrder) {
  SaveEvent(UnitBench::kNeededEvent);
  ExpectRefusal();
  bench.Play(unit.solution);
  EXPECT_EQ(bench.Stored(), unit.stored);

  bench.TakeHeard();
  // TapButton does not wait, so the opening can be looked at in two steps: the screen change must
  // still be missing after 0.9 seconds and have come by 1.1.
  bench.TapButton("OK");
  bench.Run(0.9f);
  EXPECT_EQ(fmt::to_string(fmt::join(bench.TakeHeard(), ", ")),
            fmt::format("UnlockLockImage, {}{}UnDispMoveButton", unit.extras, *unit.extras ? ", " : ""));
  EXPECT_TRUE(bench.IsSolved());
  EXPECT_EQ(bench.Stored(), "");
  EXPECT_FALSE(CanReach(*bench.Unit().Find("GrpButtonObj/OKButton")));
  bench.Run(0.2f);
  EXPECT_THAT(bench.TakeHeard(), ElementsAre("OnScreenButton 300"));
}

TEST_P(EveryUnit, RefusesTheRightAnswerUntilItsPrerequisiteIsMet) {
  bench.Play(unit.solution);
  ExpectRefusal();
  SaveEvent(UnitBench::kNeededEvent);
  bench.Play("OK");
  // A unit that keeps its input through the refusal opens on OK alone; any other has to be given
  // the answer again.
  EXPECT_EQ(bench.IsSolved(), unit.refusal == Keeps);
}

TEST_P(EveryUnit, LooksAsItCountsAfterLeavingAndReturning) {
  SaveEvent(UnitBench::kNeededEvent);
  const std::string fresh = bench.Look();
  bench.Play(unit.solution);
  const std::string entered = bench.Look();
  EXPECT_EQ(entered == fresh, unit.name == std::string("ButtonOshi6")) << "only that one shows nothing";

  bench.Leave();
  bench.Create();
  EXPECT_FALSE(CanReach(*bench.Unit().Find("GrpButtonObj/OKButton"))) << "before the camera has arrived";
  bench.Unit().Send("MoveEnd");
  EXPECT_EQ(bench.TakeHeard().back(), "DispLockImage");
  // An empty expected text starts with its terminator, so this is false for a unit that stores
  // nothing.
  const bool remembers = *unit.stored;
  EXPECT_EQ(bench.Look(), remembers ? entered : fresh);
  bench.Play("OK");
  EXPECT_EQ(bench.IsSolved(), remembers);
}

TEST_P(EveryUnit, ARebuiltRoomShowsWhatOpenedItAndItsCloseUpStartsAfresh) {
  SaveEvent(UnitBench::kNeededEvent);
  const bool isRow = bench.Unit().TryGet<RowUnit>() != nullptr;
  const std::string fresh = bench.Look();
  const std::string freshRoom = bench.RoomLook();
  bench.Play(unit.solution);
  const std::string enteredRoom = bench.RoomLook();
  bench.Play("OK");
  ASSERT_TRUE(bench.IsSolved());

  bench.Leave();
  bench.Rebuild();
  const std::string rebuiltRoom = bench.RoomLook();
  if (!isRow) {
    EXPECT_EQ(rebuiltRoom, freshRoom) << "only a row of values shows its answer";
  } else if (unit.name == std::string_view("ButtonColor8")) {
    // Its solution turns on a button beyond the answer too, which the answer leaves off.
    EXPECT_THAT(rebuiltRoom, testing::AllOf(testing::Ne(freshRoom), testing::Ne(enteredRoom)));
  } else {
    EXPECT_EQ(rebuiltRoom, enteredRoom);
  }

  bench.Create();
  bench.Unit().Send("MoveEnd");
  // Look covers the room too, so a row that showed its answer there must have turned its parts
  // back by now.
  EXPECT_EQ(bench.Look(), fresh) << "its stored input went with the solve";
}

INSTANTIATE_TEST_SUITE_P(, EveryUnit, testing::ValuesIn(kUnitCases), testing::PrintToStringParamName());

}  // namespace
}  // namespace tarnwick
