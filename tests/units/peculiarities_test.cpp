/*
 * Checks behaviour that belongs to single units or families of them, each on a bench with settings
 * written for the case. Settings are fragments of Lua that the bench splices into its scene, so
 * they may call its helpers. Tests that catch a movement halfway use TapButton and run a few
 * frames; the others use Play, which lets each tap finish. Several tests edit GameRecord directly
 * between Leave and the next Enter, to set what the unit finds when it is made again.
 */
#include <algorithm>

#include "engine/scene/renderer.h"
#include "support/gestures.h"
#include "unit_bench.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kSafe[] = "{ m_tagName = 'RoomController', m_DialPass = 'Part1', m_Kaito = { 'R3', 'L1' } }";
// ends(5, 0) gives { 1, 0, 0, 0, 0 }, so a single step of the first dial is the answer.
constexpr char kDials[] = "paths('m_Dial', 5), { m_Kaito = ends(5, 0), Type = 'y' }";
// The answer is the order 0 1 2 3 with its first and third entries swapped, so the taps 1 and 3
// reach it.
constexpr char kRow[] = "paths('m_NarabikaeObj', 4), { m_Kaito = { 2, 1, 0, 3 }, m_PickUpMoveValue = 1 }";

TEST(Unit, JudgesWhatItsFamilyCounts) {
  // The attempts on this answer leave out its first press, add a seventh, or put an OK in the
  // middle; none may solve it.
  constexpr char kWindow[] = "paths('m_Button', 6), { m_Ango = { 1, 4, 1, 5, 2, 6 } }";
  // Two slots hold the input. After 1 3 2 they hold 1 2, since the third press replaced the 3;
  // after 1 2 3 they hold 1 3, and one more press of 2 puts that right.
  constexpr char kOrder[] = "{ m_ButtonPass = parts(5), m_Kaito = { 1, 2 } }";
  const struct {
    const char *unitClass, *settings, *taps;
    bool solves;
  } attempts[] = {
      {"KinkoDial", kSafe, "Right Right Right Left Left Left", false},  // One past the first mark.
      {"KinkoDial", kSafe, "Left Right Right Right Left Left", true},
      {"KinkoDial", kSafe, "Right Right Left Left Right", false},  // Turned back from the last slot.
      {"KinkoDial", kSafe, "Right Right Left Left Right Right Left Left", true},
      {"ButtonOshi6", kWindow, "4 1 5 2 6", false},
      {"ButtonOshi6", kWindow, "1 4 1 5 2 6 6", false},
      {"ButtonOshi6", kWindow, "1 4 1 OK 5 2 6", false},
      {"JunbanOshi5", kOrder, "1 3 2", true},  // The last slot is overwritten,
      {"JunbanOshi5", kOrder, "1 2 3", false},
      {"JunbanOshi5", kOrder, "1 2 3 2", true},  // and the button that it held may be pressed again.
      {"Switch5", "paths('m_SwitchButton', 5)", "1 1", false},  // Neutral, but of the other phase.
  };
  for (const auto& [unitClass, settings, taps, solves] : attempts) {
    // A new bench for every attempt, so that no input or solved event carries over to the next.
    UnitBench bench(unitClass, settings);
    bench.Play(taps);
    bench.Play("OK");
    EXPECT_EQ(bench.IsSolved(), solves) << unitClass << ": " << taps;
  }
}

/// The value that each of the first three parts of the room shows on its faces.
std::vector<int> ShownFaces(UnitBench& bench) {
  std::vector<int> shown;
  for (int part = 1; part <= 3; ++part) {
    const std::vector<Ref<Object>> faces = bench.Part(part).Find("Faces")->Children();
    // Counts from 0, so Face1 gives 0 and Face26 gives 25. Were no face active, the result would
    // be the number of faces, 26, which matches no expected value.
    shown.push_back(std::ranges::find_if(faces, &Object::IsActiveSelf) - faces.begin());
  }
  return shown;
}

TEST(Unit, ItsFacesInTheRoomShowTheInputAndOnceSolvedTheAnswerInARebuiltRoomToo) {
  // The taps start from all zeros. '102' takes one press of button 1 and two of button 3. 'BZA' is
  // 1, 25, 0: Down1 steps from A to B, and Up2 steps back from A round to Z.
  const struct {
    const char *unitClass, *settings, *answerTaps;
    std::vector<int> answer;
  } locks[] = {
      {"Suji3", "ALL, { m_Ango = '102', m_FacePass = parts(3) }", "1 3 3", {1, 0, 2}},
      {"Moji3", "ONE, { m_Ango = 'BZA', m_FacePass = parts(3) }", "Down1 Up2", {1, 25, 0}},
      {"Zukei3",
       "ALL, { m_ZukeiSprite = pictures(3), m_Ango = ends(3, 2), m_FacePass = parts(3) }",
       "1 3 3",
       {1, 0, 2}},
  };
  const std::vector<int> unturned{0, 0, 0};
  for (const auto& [unitClass, settings, answerTaps, answer] : locks) {
    SCOPED_TRACE(unitClass);
    UnitBench bench(unitClass, settings);
    // ONE and ALL make the unit wait for this event, without which the OK further down would be
    // refused.
    SaveEvent(UnitBench::kNeededEvent);
    EXPECT_EQ(ShownFaces(bench), unturned);
    bench.Play(answerTaps);
    bench.Leave();
    EXPECT_EQ(ShownFaces(bench), answer) << "the room keeps the input";
    GameRecord::shikakePass.clear();
    bench.Rebuild();
    EXPECT_EQ(ShownFaces(bench), unturned) << "the input is forgotten when the game is entered";

    bench.Enter();
    bench.Play(answerTaps);
    bench.Play("OK");
    ASSERT_TRUE(bench.IsSolved());
    bench.Leave();
    bench.Rebuild();
    EXPECT_EQ(ShownFaces(bench), answer) << "a solved lock shows its code";
    // Create leaves out MoveEnd, so this is the room while the camera is still on its way.
    bench.Create();
    EXPECT_EQ(ShownFaces(bench), answer) << "and keeps it when its close-up is made again";
  }
}

TEST(Unit, StaysInertOutsideItsLimits) {
  // Each entry breaks one rule and names a part of the error that must be logged. gauges(3), for
  // example, fills m_Memori1Obj to m_Memori3Obj, which leaves the fourth gauge without marks.
  const std::tuple<const char*, const char*, const char*> faults[] = {
      {"Suji4", "{ m_Ango = '12' }", "m_Ango cannot be entered"},
      {"Moji3", "{ m_Ango = 'abc' }", "m_Ango cannot be entered"},
      {"Zukei3", "{ m_ZukeiSprite = pictures(11) }", "more values than it can store"},
      {"Suji3", "{ m_Ango = '123', m_OnHint = true, m_HintNo = { 200 } }", "m_HintNo is out of range"},
      {"JunbanOshi5", "{ m_ButtonPass = parts(5), m_Kaito = { 1, 1 } }", "m_Kaito cannot be entered"},
      {"KinkoDial", "{ m_tagName = 'RoomController', m_DialPass = 'Part1' }", "m_Kaito cannot be entered"},
      {"Narabikae4", "paths('m_NarabikaeObj', 4)", "m_Kaito cannot be entered"},
      {"ButtonOshiLR", "SIDES, { m_Ango = { 1 }, OsuHoko = 'up' }", "up or down"},
      {"Takasa4", "TAG, paths('m_Button', 4), gauges(3)", "m_Memori4Obj lacks a mark"},
      {"ButtonOshiScaleUp", "TAG_NAME, { m_ButtonPass = parts(1), m_Ango = { 1 } }",
       "m_Button lacks a button"},
      {"Dial3", "paths('m_Dial', 3), { m_Dial2Pass = 'Nowhere' }", "Nowhere"},
  };
  for (const auto& [unitClass, settings, error] : faults) {
    UnitBench bench(unitClass, settings);
    EXPECT_THAT(bench.log.TakeErrors(), Contains(HasSubstr(error))) << unitClass;
    // The bench has already sent MoveEnd, after which a working unit lets OK be tapped.
    EXPECT_FALSE(CanReach(*bench.Unit().Find("GrpButtonObj/OKButton"))) << unitClass;
    bench.Leave();
  }
}

TEST(Unit, TakesAStoredInputThatDoesNotFitAsAbsent) {
  // In turn: a digit too few, a 4 where positions run from 0 to 3, a position used twice, and a
  // character that is no digit.
  for (const char* stored : {"210", "2104", "2203", "21x3"}) {
    UnitBench bench("Narabikae4", kRow);
    const std::string fresh = bench.Look();
    bench.Leave();
    GameRecord::shikakePass["Narabikae4"] = stored;
    bench.Enter();
    EXPECT_EQ(bench.Look(), fresh) << stored;
  }
}

TEST(Unit, PushesAButtonInAndCountsItOnItsReturn) {
  UnitBench bench("ButtonOshiLR", "SIDES, { m_Ango = { 1 }, OsuHoko = 'back' }");
  bench.TapButton("Left");
  EXPECT_THAT(bench.Part(1).LocalPosition(), IsAt(1, 0, -0.05f));
  // Comes while Left is still in, so it is ignored: only one tap sound is heard. The OK after it
  // is judged, and refused because Left does not count yet.
  bench.TapButton("Right");
  bench.TapButton("OK");
  EXPECT_THAT(bench.TakeHeard(), ElementsAre("PlayButtonTapSound", "PlayLockKeySound"));
  bench.Settle();
  EXPECT_THAT(bench.Part(1).LocalPosition(), IsAt(1, 0, 0));
  bench.Play("OK");
  EXPECT_TRUE(bench.IsSolved());
}

TEST(Unit, DropsAPressThatLeavingCutsShort) {
  UnitBench bench("Takasa4ButtonScaleUp", "TAG, paths('m_Button', 4)");
  bench.TapButton("1");
  bench.Leave();
  EXPECT_EQ(bench.Stored(), "");
  EXPECT_THAT(bench.Part(1).LocalScale(), IsAt(1, 1, 1));
}

TEST(Toggle, FlipsHalfwayThroughItsPress) {
  UnitBench bench("ButtonOshiColor", "TAG_NAME, LIT, { m_ButtonPass = parts(1) }");
  // Red alone tells the two states apart: LIT is black when off and yellow when on.
  const auto red = [&] { return bench.Part(1).Get<Renderer>()->GetColor().r; };
  bench.TapButton("1");
  EXPECT_EQ(red(), 0);
  bench.RunFrames(3);
  EXPECT_EQ(red(), 1);
  EXPECT_GT(bench.Part(1).LocalScale().x, 1);
}

TEST(Dial, HoldsTheInputLockWhileItTurnsAndIsJudgedByItsNewStop) {
  UnitBench bench("Dial5", std::string(kDials) +
                               ", { m_OnChangeDialSound = true, m_ChangeDialSoundName = 'PlayLeverSound' }");
  bench.TapButton("1");
  // Ignored, as the first dial is still turning; a second lever sound would show that it was
  // taken.
  bench.TapButton("2");
  EXPECT_TRUE(GameRecord::onMoveLock);
  EXPECT_THAT(bench.TakeHeard(), ElementsAre("PlayLeverSound"));
  // Tapped during the turn as well, yet it is accepted and judged by the stop that the dial is
  // heading for.
  bench.Play("OK");
  EXPECT_TRUE(bench.log.HasLine("ango = 1 0 0 0 0"));
  EXPECT_TRUE(bench.IsSolved());
  EXPECT_FALSE(GameRecord::onMoveLock);
  // One stop is 45 degrees, turned backwards: 360 - 45 = 315.
  EXPECT_THAT(bench.Part(1).LocalEuler(), IsAt(0, 315, 0));
}

TEST(Rearrangement, SetsALiftedObjectDownWhenHiddenAndDropsASwapCutShort) {
  UnitBench bench("Narabikae4", kRow);
  const std::string fresh = bench.Look();
  bench.Play("1");
  EXPECT_THAT(bench.Part(1).LocalPosition(), IsAt(1, 1, 0));
  bench.Unit().SetActive(false);
  bench.Unit().SetActive(true);
  EXPECT_EQ(bench.Look(), fresh);

  bench.Play("1");
  bench.TapButton("3");
  // Long enough for the swap to be under way but not finished, so leaving must undo it and store
  // nothing.
  bench.Run(0.3f);
  bench.Leave();
  EXPECT_THAT(bench.Part(3).LocalPosition(), IsAt(3, 0, 0));
  EXPECT_EQ(bench.Stored(), "");
}

TEST(Rearrangement, PutsItsObjectsBackOnceTheInputIsForgotten) {
  UnitBench bench("Narabikae4", kRow);
  const std::string fresh = bench.Look();
  // This order is the answer, so the OK solves the unit, and solving clears the stored input.
  bench.Play("1 3 OK");
  EXPECT_TRUE(bench.log.HasLine("pass = 2 1 0 3"));
  bench.Leave();
  EXPECT_THAT(bench.Part(1).LocalPosition(), IsAt(3, 0, 0));
  bench.Enter();
  EXPECT_EQ(bench.Look(), fresh);
}

// A board of three rows of four, tapped as 1a to 3d. m_StartParts lists its places row by row:
// part 12 stands in 2a, parts 1 and 2 have changed places, and the 0 leaves 3d empty. Part 5 is
// missing until item 17 is placed.
class PictureBoard : public testing::Test {
 protected:
  void SelectPiece() { GameRecord::itemInfo[17] = Const::ItemInfo::SELECT_ITEM; }

  UnitBench bench{"PicturePuzzle3x4", R"({ m_PicturePath = parts(12), m_SetPartsNo = 5, m_SetItemNo = 17,
    m_SetItemEventNo = 8, m_StartParts = { 2, 1, 3, 4, 12, 6, 7, 8, 9, 10, 11, 0 } })"};
};

TEST_F(PictureBoard, IsKeptBetweenVisitsAndSolvedWithoutOK) {
  // An empty place does nothing while no piece is selected.
  bench.Play("3d");
  EXPECT_THAT(bench.TakeHeard(), IsEmpty());
  bench.Play("2a 3d");
  EXPECT_THAT(bench.Part(12).LocalPosition(), IsAt(0.52242f, -0.30669f, 0.01714f));
  const std::string moved = bench.Look();
  // Only picks a part up, which leaving must drop without a trace.
  bench.Play("1c");
  bench.Leave();
  bench.Enter();
  EXPECT_EQ(bench.Look(), moved);

  SelectPiece();
  // The move above emptied 2a, which is where part 5 belongs. Parts 1 and 2 are still the wrong
  // way round, so the board is not solved yet.
  bench.Play("2a");
  EXPECT_THAT(bench.TakeHeard(), Contains("DeleteItem 17"));
  EXPECT_FALSE(bench.IsSolved());
  bench.TapButton("1a");
  bench.Play("1b");
  EXPECT_TRUE(bench.IsSolved());
  EXPECT_THAT(bench.Part(1).LocalPosition(), IsAt(-0.53503f, 0.24826f, 0.01714f));
}

TEST_F(PictureBoard, HoldsThePlacedPieceAfterItsInputIsForgotten) {
  SelectPiece();
  // Puts part 5 into the empty place 3d rather than where it belongs.
  bench.Play("3d");
  bench.Leave();
  GameRecord::shikakePass.clear();
  bench.Enter();
  // The parts are back at their start, but with part 5 in 3d. The first two taps exchange it with
  // part 12, the last two exchange parts 2 and 1.
  bench.Play("2a 3d 1a 1b");
  EXPECT_TRUE(bench.IsSolved());
}

}  // namespace
}  // namespace tarnwick
