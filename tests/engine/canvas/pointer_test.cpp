/*
 * Sends pointer events into small scenes and checks which widget or room object answers, mostly by
 * the order of the names that the ear notes. Events wait in the world's queue until a frame runs,
 * so tests that queue them by hand run the frames themselves. Scenes measure 640 by 1136 pixels,
 * and gestures start at or near the middle.
 */
#include "canvas_scene.h"
#include "engine/canvas/button.h"
#include "engine/canvas/hit_test.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "support/gestures.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle = CanvasScene::kMiddle;

// B lies on the middle of A, and Veil lies over both but lets taps through at first. The two
// buttons reach the same ear in different ways, A by tag and B by a path from its own place.
constexpr auto kTwoButtons = R"(ui.canvas{
  ui.button{ name = "A", size = 200, target = "@Ear", onTap = "A" },
  ui.button{ name = "B", size = 100, target = "../../Ear", onTap = "B", onDown = "Down", onUp = "Up" },
  ui.image{ name = "Veil" } })";

TEST(Pointer, TapsTheTopmostThingThatTakesTaps) {
  CanvasScene scene(kTwoButtons);
  TapAt(scene.world, kMiddle);
  EXPECT_THAT(scene.TakeHeard(), ElementsAre("Down", "Up", "B"));
  scene["Canvas/B"].Get<Image>()->SetTakesTaps(false);
  TapAt(scene.world, kMiddle);
  EXPECT_THAT(scene.TakeHeard(), ElementsAre("A"));
  scene["Canvas/Veil"].Get<Image>()->SetTakesTaps(true);
  TapAt(scene.world, kMiddle);
  EXPECT_THAT(scene.TakeHeard(), IsEmpty());
  EXPECT_FALSE(CanReach(scene["Canvas/A"]));
}

TEST(Pointer, APartlyCoveredTargetOffersAPointThatReachesIt) {
  CanvasScene scene(kTwoButtons);
  // A's middle is under B, so the tap has to pick a point in the ring that B leaves free.
  Tap(scene["Canvas/A"]);
  EXPECT_THAT(scene.TakeHeard(), ElementsAre("A"));
}

TEST(Pointer, APressIsATapOnlyIfItEndsOnItsButton) {
  CanvasScene scene(kTwoButtons);
  // B reaches 50 pixels from the middle, so 40 is still on it and 80 is not. The release at 80 is
  // over A, which gets nothing because the press did not begin there.
  Drag(scene.world, kMiddle, kMiddle + 40.0f);
  EXPECT_THAT(scene.TakeHeard(), ElementsAre("Down", "Up", "B"));
  Drag(scene.world, kMiddle, kMiddle + 80.0f);
  EXPECT_THAT(scene.TakeHeard(), ElementsAre("Down", "Up"));
  scene.world.QueuePointer({PointerEvent::Down, kMiddle});
  scene.RunFrames();
  scene["Canvas/B"].Destroy();
  // Lets the destruction take effect while the press is still held. The release then finds A in
  // B's place and must not tap it.
  scene.RunFrames();
  scene.world.QueuePointer({PointerEvent::Up, kMiddle});
  scene.RunFrames();
  EXPECT_THAT(scene.TakeHeard(), ElementsAre("Down"));
}

TEST(Pointer, ASecondTapInOneFrameMeetsTheSceneAsTheFirstLeftIt) {
  CanvasScene scene(kTwoButtons);
  Object& button = scene["Canvas/B"];
  button.Get<Button>()->AddListener(scene.GetEar(), [&] { button.Destroy(); });
  // All four events wait for the same frame. The first tap destroys B, so the second must be aimed
  // afresh and finds A.
  for (const auto phase : {PointerEvent::Down, PointerEvent::Up, PointerEvent::Down, PointerEvent::Up}) {
    scene.world.QueuePointer({phase, kMiddle});
  }
  scene.Settle();
  EXPECT_THAT(scene.TakeHeard(), ElementsAre("Down", "Up", "B", "A"));
}

TEST(Slider, FollowsThePointerWithinItsTrack) {
  CanvasScene scene(R"(ui.canvas{ ui.slider{ size = { 400, 80 }, fill = "Fill", handle = "Handle",
    target = "@Ear", onChange = "Slid", ui.image{ name = "Fill" }, ui.image{ name = "Handle", size = 20 } } })");
  TapAt(scene.world, kMiddle - Vec2(100, 0));
  // The track runs from 120 to 520, so a tap at 220 gives 100 / 400. The fill ends there and the
  // handle is centred on it.
  EXPECT_FLOAT_EQ(scene.GetEar().value, 0.25f);
  EXPECT_THAT(scene.PixelsOf("Canvas/Slider/Fill"), Spans(120, 528, 220, 608));
  EXPECT_THAT(scene.PixelsOf("Canvas/Slider/Handle"), Spans(210, 558, 230, 578));
  // Ends beyond the track at both its right end and its height, and the value stops at 1.
  Drag(scene.world, kMiddle, {630, 100});
  EXPECT_EQ(scene.GetEar().value, 1);
}

/// A view 300 wide onto five cells of 100, of which the second is the button "A".
struct Bar : testing::Test {
  // The view shows 170 to 470 of a content 500 wide, so it can scroll by 200 at most. The second
  // cell covers the middle of the screen.
  CanvasScene scene{R"(ui.canvas{ ui.scroll{ size = { 300, 100 }, ui.row{
    ui.image{ size = 100 }, ui.button{ size = 100, target = "@Ear", onTap = "A" },
    ui.image{ size = 100 }, ui.image{ size = 100 }, ui.button{ name = "Last", size = 100 } } } })"};
  ScrollView& view = *scene["Canvas/ScrollView"].Get<ScrollView>();
  Object& content = scene["Canvas/ScrollView/Content"];
};

TEST_F(Bar, ADragScrollsAndIsNoTap) {
  // A slip of 5 pixels still counts as a tap, whereas 60 scrolls and moves the button from 270 to
  // 210.
  Drag(scene.world, kMiddle, kMiddle - Vec2(5, 0));
  EXPECT_THAT(scene.TakeHeard(), ElementsAre("A"));
  Drag(scene.world, kMiddle, kMiddle - Vec2(60, 0));
  scene.Settle();
  EXPECT_THAT(scene.TakeHeard(), IsEmpty());
  EXPECT_THAT(scene.PixelsOf("Canvas/ScrollView/Content/Button"), Spans(210, 518, 310, 618));
  EXPECT_FALSE(CanReach(*content.Find("Last")));
}

TEST_F(Bar, AFlickGlidesToTheEndAndTheEndFollowsTheContent) {
  scene.world.QueuePointer({PointerEvent::Down, kMiddle});
  for (const float x : {30.0f, 60.0f, 90.0f}) {
    scene.world.QueuePointer({PointerEvent::Move, kMiddle - Vec2(x, 0)});
    // One frame per move gives the drag a speed, which carries the content on after the release.
    scene.RunFrames();
  }
  scene.world.QueuePointer({PointerEvent::Up, kMiddle - Vec2(90, 0)});
  scene.Settle();
  EXPECT_EQ(view.Offset(), 200);
  EXPECT_TRUE(CanReach(*content.Find("Last")));
  // Four cells are left, 400 wide, so the greatest offset falls to 100 and the view has to move
  // back.
  content.Find("Last")->Destroy();
  scene.RunFrames();
  EXPECT_EQ(view.Offset(), 100);
}

struct Room : testing::Test {
  CanvasScene scene{R"(
    { name = "Near", pos = { 0, 0, 2 }, cube(0.1),
      C.DragTarget{ target = "@Ear", onTap = "Tap", onBeginDrag = "Begin", onDrag = "Drag", onEndDrag = "End" } },
    { name = "Behind", pos = { 0.5, 0, 4 }, cube{ 1.2, 1, 0.1 }, C.DragTarget{ target = "@Ear", onTap = "B" } },
    { name = "Far", pos = { 0, 9, 20 }, cube(4), C.DragTarget{} },
    ui.canvas{ active = false, ui.button{ target = "@Ear", onTap = "A" } })"};
};

// Near is about 8 pixels wide to either side of the middle. A tap 25 to the right lands on Behind
// itself, which goes before the nearby small object; 25 to the left hits nothing directly, so Near
// takes it.
TEST_F(Room, TheNearestObjectTakesWhatTheCanvasLeaves) {
  TapAt(scene.world, kMiddle);
  TapAt(scene.world, kMiddle + Vec2(25, 0));
  TapAt(scene.world, kMiddle - Vec2(25, 0));  // Beside the small one, but within a finger's width.
  // Far is in the picture, above the middle, but at least 18 units away.
  EXPECT_EQ(HitTest(scene.world).Targets().size(), 2U) << "the far one is out of reach";
  scene["Canvas"].SetActive(true);
  TapAt(scene.world, kMiddle);
  EXPECT_THAT(scene.TakeHeard(), ElementsAre("Tap", "B", "Tap", "A"));
}

TEST_F(Room, ADragThatEndsOnItsObjectIsAlsoATap) {
  DragTo(scene["Near"], {100, 100});
  EXPECT_THAT(scene.TakeHeard(), ElementsAre("Begin", "End"));
  EXPECT_EQ(scene.GetEar().draggedTo, Vec2(100, 100));
  // Ends 20 pixels from the middle, outside the cube but near enough to count, and the tap comes
  // before the end of the drag.
  DragTo(scene["Near"], kMiddle - Vec2(20, 0));
  EXPECT_THAT(scene.TakeHeard(), ElementsAre("Begin", "Tap", "End"));
}

}  // namespace
}  // namespace tarnwick
