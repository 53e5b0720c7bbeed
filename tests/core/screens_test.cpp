/*
 * Checks how the view moves between screens: by the arrows, by tap areas, by events and by itself
 * after a wait. Screens are tables in Lua, and a test compares the current screen number after
 * each move. Tap leaves a motion running, so tests pair it with Run to look at a glide or a wait
 * half way. Messages from the screens are collected by listeners, and TakeHeard empties that list,
 * so each check sees what came since the one before. The last two tests cover the transition's
 * cover and a loader that outlives its scene.
 */
#include "core/loading/scene_loading.h"
#include "core/play/gameplay_controller.h"
#include "engine/scene/camera.h"
#include "engine/view/screen_transition.h"
#include "small_game.h"

namespace tarnwick {
namespace {

using ScreensTest = SmallGame;
int Now() { return GameRecord::nowScreenNo; }

TEST_F(ScreensTest, AGameContinuesWhereTheEventsSay) {
  // Events pile up from row to row as nothing clears them, so each row repeats those before it and
  // adds one.
  const std::pair<std::vector<int>, int> cases[] = {
      {{}, 220}, {{1}, 221}, {{1, 2}, 100}, {{1, 2, 22}, 500}, {{1, 2, 22, 55}, 100}};
  Play("screens[221], screens[100], screens[500] = {}, {}, {}");
  for (const auto& [events, screenNo] : cases) {
    for (int eventNo : events) SaveEvent(eventNo);
    Tell("GameController", "GameStart");
    EXPECT_EQ(Now(), screenNo);
    // Music is silent in the first two rows and plays from the third on, where event 2 joins.
    EXPECT_EQ(scene().fakes.audio.IsPlaying("music"), IsEventSet(2));
  }
}

TEST_F(ScreensTest, BackRetracesTheFirstWayInUnlessAnEventLeadsElsewhere) {
  Play(R"(
    screens[220] = { left = 300 }
    screens[300] = { right = 301, back = 302, retrace = true, back_once = { 9, 301 } }
    screens[301], screens[302] = { left = 300, back = 300 }, { right = 301 })");
  // Screen 300 is entered from 220 and later from 301. Back leads to 220, the first way in, and
  // not to the 301 just left.
  for (const auto& [side, screenNo] :
       {std::pair{"Left", 300}, {"Right", 301}, {"Left", 300}, {"Back", 220}}) {
    Press(Move(side));
    EXPECT_EQ(Now(), screenNo);
  }
  // Back from 301 leads to 300 by its fixed setting. As that adds no history, the next Back falls
  // to the fixed 302 of screen 300.
  Tell("PanelWall", "OnScreenButton", 301);
  Press(Move("Back"));
  Press(Move("Back"));
  EXPECT_EQ(Now(), 302) << "arriving by the back button leaves no history";
  Tell("PanelWall", "OnScreenButton", 300);
  // Screen 300 was now entered from 302, yet event 9 makes back_once win and lead to 301.
  SaveEvent(9);
  Press(Move("Back"));
  EXPECT_EQ(Now(), 301);
}

TEST_F(ScreensTest, AGlideHoldsTheLockAndItsEndIsDroppedWithTheScreen) {
  Play(R"(
    screens[220] = { left = 320, on_leave = message.room "A" }
    screens[320] = { back = 220, m_MoveCameraDelay = 0.5, sees = 7, on_start = message.room "B", on_arrive = message.room "C",
      { tag = "UnitShikake", C.Listener {} }, tap.go(at(0, { to = 220 })) })");
  Tap(Move("Left"));
  // Stops part of the way through the glide: the old screen has been left, the new one has started
  // and its event is set, but nothing has arrived yet.
  scene().Run(0.9f);
  EXPECT_EQ(TakeHeard(), (Texts{"A", "B"}));
  EXPECT_TRUE(IsEventSet(7));
  EXPECT_NEAR(Tagged("MainCamera").Position().x, 270, 6);
  // The lock still holds during the glide, so the tap does not lead to 220. The glide then ends,
  // and its arrival messages come.
  Press(Area("To220"));
  EXPECT_EQ(Now(), 320);
  EXPECT_EQ(TakeHeard(), (Texts{"C", "MoveEnd"}));

  Press(Move("Back"));
  Tap(Move("Left"));
  scene().Run(0.9f);
  // Clears the screen in mid glide, after which neither "C" nor "MoveEnd" may follow.
  Tell("PanelWall", "ClearScreen");
  EXPECT_NEAR(Tagged("MainCamera").Position().x, 270, 8);
  EXPECT_EQ(TakeHeard(), (Texts{"A", "B"}));
}

TEST_F(ScreensTest, AScreenThatGoesOnByItselfHasTheCameraHeadOnWhileItWaits) {
  Play(R"(
    screens[220] = { left = 300 }
    screens[300] = { glide = false, next = { 301, 2 } }
    screens[301] = { glide = false })");
  Tap(Move("Left"));
  scene().Run(0.5f);
  const Camera& camera = *Tagged("MainCamera").Get<Camera>();
  ASSERT_EQ(Now(), 300);
  if (!camera.heading) FAIL() << "the frames at rest would not get the view there ready";
  // A copy, as the heading is empty again by the time the camera has arrived.
  const Vec3 ahead = camera.heading->pose.position;
  EXPECT_NE(Tagged("MainCamera").LocalPosition(), ahead);
  // Makes 2.5 seconds in all, past the 2 that screen 300 waits. The camera has to stand exactly
  // where it was heading.
  scene().Run(2);
  EXPECT_EQ(Now(), 301);
  EXPECT_EQ(Tagged("MainCamera").LocalPosition(), ahead);
  EXPECT_FALSE(camera.heading);
}

TEST_F(ScreensTest, AScreenGivesWayByItsEvents) {
  Play(R"(
    screens[10] = { back = 220, once = { { 45, 46 }, 11 }, before = { { 45, 46 }, 12 } }
    screens[11], screens[12] = { next = { 220, 1 } }, {})");
  // Event 0 is neither of the two, so "before" leads to 12. With 45 alone neither rule applies and
  // 10 stays. With both, "once" leads to 11, which goes on to 220 by itself after a second.
  for (const auto& [eventNo, screenNo] : {std::pair{0, 12}, {45, 10}, {46, 220}}) {
    SaveEvent(eventNo);
    Tell("PanelWall", "OnScreenButton", 10);
    EXPECT_EQ(Now(), screenNo);
    EXPECT_EQ(GameRecord::onMoveLock, screenNo == 12);
  }
}

TEST_F(ScreensTest, TapAreasFollowEventsAndTheSelection) {
  Play(R"(
    screens[220] = { left = 220,
      tap.go(at(0, { to = 10, once = { { 5, 12 }, { 6, 10 }, { 7, 13 } }, m_OnChangeScreenForItem = true, m_ItemNo = 12, m_UseItemScreenNo = 11 })),
      tap.go(at(1, { to = 11, between = { 5, 7 } })) }
    for number = 10, 13 do screens[number] = { area(0, "BackButton", "OnBackButton", { m_ScreenNo = 220 }) } end)");
  // The area keeps the name To10 whichever screen it leads to, as the name comes from its "to"
  // setting. The second area is open only from event 5 until event 7.
  const auto expectLeadsTo = [&](int screenNo, bool otherIsOpen) {
    Press(Area("To10"));
    EXPECT_EQ(Now(), screenNo);
    Press(Area("BackButton"));
    EXPECT_EQ(CanReach(Area("To11")), otherIsOpen);
  };
  Give({12});
  // Holding item 12 is not enough to be led to 11; it has to be selected.
  expectLeadsTo(10, false);
  Press(Cell(0));
  expectLeadsTo(11, false);
  SaveEvent(5);
  expectLeadsTo(12, true);
  // Events 5 and 7 are both set now, and the later entry of the list wins with 13.
  SaveEvent(7);
  expectLeadsTo(13, false);
}

TEST_F(ScreensTest, MessageAreasKeepTheirIntervals) {
  Play(R"(screens[220] = { left = 220,
    tap.send(at(0, { name = "Slow", send = message.room "A", interval = 2 })),
    tap.send(at(1, { name = "Once", send = message.gimmick("ShikakeDaiza", "B"), one_send = true, event = 8 })) })");
  // Taps fall at 0, 1.1 and 2.2 seconds. Slow has an interval of 2 and drops the middle one, while
  // Once sends the first time only, hence A, B, A.
  for (int i = 0; i < 3; ++i) {
    Tap(Area("Slow"));
    Tap(Area("Once"));
    scene().Run(1.1f);
  }
  EXPECT_EQ(TakeHeard(), (Texts{"A", "B", "A"}));
  EXPECT_TRUE(IsEventSet(8));
}

TEST_F(ScreensTest, ATransitionCallsBackUnderFullCover) {
  Play("");
  GameplayController& gameplay = *Tagged("GameController").Get<GameplayController>();
  const ScreenTransition& transition = *Tagged("MainCamera").Get<ScreenTransition>();
  // Starts at 0, so a callback that never came would fail the check for full cover.
  float coverAtCallback = 0;
  gameplay.StartTransition([&] {
    coverAtCallback = transition.Cover();
    // Called from inside the callback to let the cover go. The transition is still running after
    // 3.4 seconds and over by 3.6.
    gameplay.EndTransitionNoCallback();
  });
  scene().Run(3.4f);
  EXPECT_EQ(coverAtCallback, 1);
  EXPECT_TRUE(transition.IsTransitioning());
  scene().Run(0.2f);
  EXPECT_FALSE(transition.IsTransitioning());
}

TEST_F(ScreensTest, ALoaderThatOutlivesItsSceneReportsTheNextOne) {
  Boot(R"(
    room[#room + 1] = { tag = "Loader", C.DontDestroyObject {}, C.SceneController {} }
    templates.Next = { { name = "NewRoom", tag = "RoomController", C.Listener {} }, { tag = "GetItemController", C.GetItemController {} } })");
  std::string room;
  // Reads the name inside the callback, so it shows which room is found at the moment the load is
  // reported. The loader is marked to outlive its scene and must find the new room, not the one it
  // came from.
  Tagged("Loader").Get<SceneController>()->LoadScene({"Next"}, [&] { room = Room(".").Name(); });
  scene().Settle();
  EXPECT_EQ(room, "NewRoom");
}

}  // namespace
}  // namespace tarnwick
