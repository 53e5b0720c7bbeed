/*
 * Plays single puzzles of the game from numbered checkpoints, mostly in ways a hasty player might:
 * closing the game, leaving a screen or tapping on before an animation is over. PlayFrom brings
 * the game to a checkpoint, and the player helper then performs steps by event number or taps
 * parts by name. The results are read from the events, from GameRecord and from the objects in the
 * room. Calling Start and EnterGame a second time continues the game from what was stored.
 */
#include <gmock/gmock.h>

#include "room/characters/quor_chara_nezumi_blue.h"
#include "room/floor3/iro_plate.h"
#include "whole_game.h"

namespace tarnwick {
namespace {

// Thrown out of the frame callback to break off Finish, as if the game had been closed at that
// moment.
struct Closed {};

class Gimmicks : public WholeGame {
 protected:
  void PlayFrom(int checkpoint) {
    Start();
    SkipTo(checkpoint);
    player().EnterGame();
  }

  /// Plays on by the hints, and closes the game in the very frame that stores the event.
  void CloseAsSoonAs(int eventNo) {
    game().afterFrame = [eventNo] {
      if (IsEventSet(eventNo)) throw Closed();
    };
    EXPECT_THROW(player().Finish(), Closed);
  }

  /// A tap that does not wait for what it sets off.
  void TapHastily(std::string_view name) { game().Tap(player().MustReach(name)); }
};

TEST_F(Gimmicks, AGameClosedDuringTheLastAnimationOfAStepStillGetsItsResult) {
  struct Case {
    int checkpoint, lastAction, result;
  };
  for (const auto [checkpoint, lastAction, result] :
       {Case{7, 17, 18}, {12, 32, 33}, {17, 46, 47}, {29, 89, 90}}) {
    PlayFrom(checkpoint);
    CloseAsSoonAs(lastAction);
    // Makes sure that the game really was closed between the two events. Otherwise the check after
    // the restart would prove nothing.
    ASSERT_FALSE(IsEventSet(result));
    Start();
    player().EnterGame();
    EXPECT_TRUE(IsEventSet(result)) << result;
  }
}

TEST_F(Gimmicks, ALockRefusesTheRightAnswerUntilItsClueHasBeenSeen) {
  struct Case {
    int checkpoint, lock;
  };
  // The colour plate, the two letter boxes, and the left and right buttons.
  for (const auto [checkpoint, lock] : {Case{5, 11}, {10, 26}, {14, 35}, {14, 49}}) {
    PlayFrom(checkpoint);
    // Do carries out the step's actions and throws Stuck when its event is not set afterwards.
    // That is the outcome wanted here.
    EXPECT_THAT([&] { player().Do(lock); }, testing::ThrowsMessage<Stuck>(testing::HasSubstr("did not set")));
  }
}

TEST_F(Gimmicks, ASwapOfDiceThatIsCutShortDoesNotCount) {
  PlayFrom(9);
  Object& six =
      player().Room("ShikakeObj/ShikakeSaikoro/quor_2f_shikake_saikoro_plate/quor_2f_shikake_saikoro6");
  player().GoTo(611);
  const Vec3 rest = six.LocalPosition();
  player().Tap("Button1");
  // The first tap lifts the die. Opening an item's board must put it back, or it would hang in the
  // air with the choice forgotten.
  EXPECT_GT(six.LocalPosition().y, rest.y);
  player().Zoom(Item::kHammer);
  EXPECT_EQ(six.LocalPosition(), rest);
  player().CloseBoards();

  player().Tap("Button1");
  TapHastily("Button2");
  // Leaves the screen in the middle of the swap, before it is recorded. The die must be back at
  // its place and no order may be stored.
  game().Wait(0.3);
  player().Tap("BackButton");
  EXPECT_EQ(six.LocalPosition(), rest);
  EXPECT_FALSE(GameRecord::shikakePass.contains("SaikoroNarabikae"));

  player().GoTo(611);
  player().Tap("Button2");
  player().Tap("Button3");
  // Only a swap that was allowed to finish writes the order of the dice.
  EXPECT_EQ(GameRecord::shikakePass["SaikoroNarabikae"], "592419309");
}

TEST_F(Gimmicks, TheCatsCountOnlyInOrderAndAlsoIfThePlayerLeavesAtOnce) {
  PlayFrom(15);
  // Visits 620 before 811. Although the four cats are all tapped twice in the end, the wrong order
  // must not count.
  for (const int screenNo : {810, 620, 811, 620, 621}) {
    player().GoTo(screenNo);
    player().Tap("NekoButton", 2);
  }
  EXPECT_FALSE(IsEventSet(Event::kCatsSolved));

  for (const int screenNo : {810, 811, 620}) {
    player().GoTo(screenNo);
    player().Tap("NekoButton", 2);
  }
  player().GoTo(621);
  player().Tap("NekoButton");
  // The last tap is left unfinished on purpose. The event is not yet set on leaving the screen and
  // must follow by the time the player has gone on to 620.
  TapHastily("NekoButton");
  player().Tap("BackButton");
  ASSERT_FALSE(IsEventSet(Event::kCatsSolved));
  player().Tap("To620");
  EXPECT_TRUE(IsEventSet(Event::kCatsSolved));
}

TEST_F(Gimmicks, TheBlueMouseWaitsUpstairsOnceTheRopeIsTaken) {
  PlayFrom(19);
  // The steps up to the rope must not bring the mouse out early. After step 53 exactly one is
  // expected once the player is at 531.
  for (const int step : {48, 51, 52}) player().Do(step);
  ASSERT_THAT(world().All<QuorCharaNezumiBlue>(), testing::IsEmpty());
  player().Do(53);
  player().GoTo(531);
  EXPECT_THAT(world().All<QuorCharaNezumiBlue>(), testing::SizeIs(1));
}

TEST_F(Gimmicks, ASliderStopsBesideTheOther) {
  PlayFrom(5);
  player().GoTo(451);
  Object& plate = player().Room("ShikakeObj/ShikakeIroPlate");
  const Vec3 left = plate.Find("quor_3f_shikake_iro_slider1")->Position();
  // Drags the second slider almost onto the first. It has to stop one place beside it, so the
  // first stays at 3 and the second ends at 4.
  player().DragPart("quor_3f_shikake_iro_slider2", left + Vec3(0.09f, 0, -0.15f));
  EXPECT_THAT(plate.Get<QuorShikakeIroPlate>()->sliderIndex, testing::ElementsAre(3, 4));
}

TEST_F(Gimmicks, TheBatterTakesTheIngredientsOutOfTheBowlAndTheyStayOut) {
  const auto inBowl = [this] {
    std::vector<bool> shown;
    for (const char* used : {"Shells", "MilkBottle", "MixCarton"})
      shown.push_back(player().Room(std::string("ShikakeObj/ShikakeKitchen/") + used + "/InBowl").IsActive());
    return shown;
  };
  PlayFrom(29);
  player().Do(Event::kMilkPoured);
  // After the milk only its own part shows in the bowl, which proves that the parts do appear
  // before the batter removes them.
  EXPECT_THAT(inBowl(), testing::ElementsAre(false, true, false));
  player().Do(Event::kEggsCracked);
  player().Do(Event::kMixPoured);
  ASSERT_TRUE(IsEventSet(Event::kPancakeBaked));
  EXPECT_THAT(inBowl(), testing::Each(false));
  // The restart rebuilds the room from the stored events, and the ingredients must not return with
  // it.
  Start();
  player().EnterGame();
  EXPECT_THAT(inBowl(), testing::Each(false)) << "once the game is continued";
  // Only the InBowl child is hidden; its parent has to stay visible.
  EXPECT_TRUE(player().Room("ShikakeObj/ShikakeKitchen/Shells").IsActive())
      << "what was left beside the bowl";
}

TEST_F(Gimmicks, TheEndingKeepsItsTimetable) {
  PlayFrom(36);
  std::optional<double> broomCame, cleared, clearShown, broomGone;
  game().afterFrame = [&] {
    const auto note = [&](std::optional<double>& time, bool happened) {
      // Keeps the first moment only, though the condition may hold for many frames afterwards.
      if (happened && !time) time = world().Time();
    };
    const bool broomIsThere = static_cast<bool>(world().Root().TryFind("MahoHoki"));
    note(broomCame, broomIsThere);
    note(cleared, IsEventSet(0));
    note(clearShown, IsCleared());
    // The broom is also absent before it comes, so its going counts only after its coming was
    // noted.
    note(broomGone, broomCame && !broomIsThere);
  };
  player().Finish();
  if (!broomCame || !cleared || !clearShown || !broomGone) FAIL() << "the ending left out a step";
  // The times run from the arrival of the broom: event 0 after 10.5 s, the cleared state 3 s
  // later, and the broom gone another 12 s after that.
  EXPECT_NEAR(*cleared - *broomCame, 10.5, 0.1);
  EXPECT_NEAR(*clearShown - *broomCame, 13.5, 0.1);
  EXPECT_NEAR(*broomGone - *broomCame, 25.5, 0.1);
}

}  // namespace
}  // namespace tarnwick
