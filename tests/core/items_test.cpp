/*
 * Plays small games to check how items are taken, shown in the bar, selected, zoomed and used up.
 * A test describes its rooms and screens in Lua, then acts by presses or by messages to the
 * ItemController. The results are read from the item states, the bar, the events and the saved
 * values. Presses build on one another, since an open zoom board covers the room and a place
 * reacts to the item selected before.
 */
#include "core/items/item_controller.h"
#include "engine/canvas/text.h"
#include "small_game.h"

namespace tarnwick {
namespace {

using namespace Const::ItemInfo;
using testing::ElementsAre;

class ItemsTest : public SmallGame {
 protected:
  // Goes through the controller's own message, which also opens the zoom board: several tests
  // press a Zoom button straight after it.
  void Take(int itemNo) { Tell("ItemController", "GetItem", itemNo); }
  // Dereferences the zoomed model, so an item has to be on the zoom board.
  Object& Model() { return *ItemController::Of(scene().world).ZoomModel(); }
};

TEST_F(ItemsTest, AnItemIsTakenSelectedZoomedAndUsedAcrossAKill) {
  constexpr std::string_view kGame = R"(
    room[#room + 1], takeables[1] = { name = "Plate" }, { item = 12, path = "Plate" }
    screens[220] = { left = 220, tap.take(at(0, { item = 12, event = 50 })), tap.use(at(1, { item = 12, event = 51, to = { 30, 1 }, m_OnLockSound = true })) }
    screens[30] = {})";
  Play(kGame);
  Press(Area("Take12"));
  EXPECT_FALSE(Room("Plate").IsActive());
  EXPECT_FALSE(CanReach(Area("Use12"))) << "the zoom board covers the room";
  Press(Zoom("CloseButton"));
  // The first press on the cell selects the item and the second zooms it.
  Press(Cell(0));
  Press(Cell(0));
  EXPECT_EQ(ItemState(12), ZOOM_ITEM);

  Kill();
  // The same script runs again after the kill, so the plate stays away only because taking it was
  // saved.
  Play(kGame);
  EXPECT_FALSE(Room("Plate").IsActive());
  // The item is in the bar but not selected after the restart, so the place stays locked and plays
  // its lock sound. Once the cell is pressed, the same area takes the item.
  Press(Area("Use12"));
  EXPECT_EQ(LastSound(), "lock_key");
  Press(Cell(0));
  Press(Area("Use12"));
  EXPECT_TRUE(AllEventsSet({50, 51}));
  EXPECT_THAT(ItemsInBar(), ElementsAre());
  EXPECT_EQ(GameRecord::nowScreenNo, 30);
}

TEST_F(ItemsTest, GapsCloseOnTheNextTakeAndOnlyOneItemIsSelected) {
  Play("");
  Give({12, 17, 18});
  // Leaves 12, a gap, 18. The next take closes the gap and gives 12, 18, 25, so 25 lands at index
  // 2 and not at 3.
  Tell("ItemController", "PutItem", 17);
  EXPECT_EQ(GameRecord::itemTBL[1], kEmptySlot);
  Give({25});
  EXPECT_EQ(GameRecord::itemTBL[2], 25);
  Press(Cell(0));
  // Selecting 25 has to put 12 back to GET_ITEM and hide the frame around its cell.
  Press(Cell(2));
  EXPECT_EQ(ItemState(12), GET_ITEM);
  EXPECT_EQ(ItemState(25), SELECT_ITEM);
  EXPECT_FALSE(Cell(0).Find("FrameImage")->IsActive());
}

TEST_F(ItemsTest, CrystalsShareOneCellAndTheirCountStopsAtZero) {
  Play("");
  // Crystals 3, 5 and 8 all stand in the bar as item 0, and the cell's count tells how many there
  // are.
  for (int crystal : {3, 5, 8}) Take(crystal);
  Tell("ItemController", "DeleteItem", 0);
  EXPECT_THAT(ItemsInBar(), ElementsAre(0));
  EXPECT_EQ(Cell(0).Find("CircleImage/Count")->Get<Text>()->GetText(), "2");
  // Three deletions meet the two crystals left, so the last one must not take the count to -1. At
  // zero the cell goes, and the next crystal brings it back.
  for (int i = 0; i < 3; ++i) Tell("ItemController", "DeleteItem", 0);
  EXPECT_EQ(scene().fakes.saveStore.LoadInt("CrystalCount"), 0);
  EXPECT_THAT(ItemsInBar(), ElementsAre());
  Take(9);
  EXPECT_THAT(ItemsInBar(), ElementsAre(0));
}

TEST_F(ItemsTest, ALongBarScrollsByItsArrowsAndADragIsNoTap) {
  Play("");
  // Five items fit without arrows; the eighth, in cell 7, is out of reach until the bar scrolls.
  Give({12, 13, 14, 15, 17});
  EXPECT_FALSE(Bar("ArrowObj").IsActive());
  Give({18, 19, 20});
  EXPECT_FALSE(CanReach(Cell(7)));
  Press(Bar("ArrowObj/Robj"));
  EXPECT_TRUE(CanReach(Cell(7)));
  // Begins on cell 4, which holds 17. The drag scrolls the bar back, and 17 staying at GET_ITEM
  // shows that it did not count as a tap.
  DragTo(Cell(4), {630, 76});
  scene().Settle();
  EXPECT_TRUE(CanReach(Cell(0)));
  EXPECT_EQ(ItemState(17), GET_ITEM);
}

TEST_F(ItemsTest, EachKindOfPlaceTakesItsOwnItem) {
  Play(R"(screens[30] = {}
    local bubble = { name = "FukidashiObj", { name = "FukidashiImage1" }, { name = "FukidashiImage2" }, { name = "FukidashiImage3" } }
    screens[220] = { left = 220,
      area(0, "SetItemButton", "OnSetItemButton", { m_ItemNo = 14, m_EventNo = 117, m_ChangeItem = true, m_ChangeItemNo = 30 }),
      area(1, "FukidashiController", "OnItemButton", { m_WatasuItemNo = 13, m_EventNo = 54 }, bubble),
      area(2, "UseKeyButton", "OnUseKeyButton", { m_ItemKeyNo = 16, m_UnlockEventNo = 67, m_UnlockScreenNo = 30 }),
      tap.use(at(3, { item = 33, kept = true, event = 99 })) })");
  Give({14, 33, 13, 16});
  EXPECT_TRUE(Area("FukidashiController/FukidashiObj/FukidashiImage3").IsActive());
  // With nothing selected, none of the four places may accept an item.
  for (const char* place : {"SetItemButton", "FukidashiController", "UseKeyButton", "Use33"})
    Press(Area(place));
  EXPECT_TRUE(NoEventSet({117, 54, 67, 99}));
  // Item 14 turns into 30 in cell 0, and 33 is kept after its use. Cell 2 comes up twice, because
  // 16 takes the place of 13 once that is handed over. UseKeyButton has to be last, as it moves
  // the view to screen 30, away from the other places.
  for (const auto& [cell, place] :
       {std::pair{0, "SetItemButton"}, {1, "Use33"}, {2, "FukidashiController"}, {2, "UseKeyButton"}}) {
    Press(Cell(cell));
    Press(Area(place));
  }
  EXPECT_TRUE(AllEventsSet({117, 54, 67, 99}));
  EXPECT_THAT(ItemsInBar(), ElementsAre(30, 33));
  EXPECT_EQ(ItemState(14), DELETE_ITEM);
  EXPECT_EQ(ItemState(30), GET_ITEM);
  EXPECT_EQ(ItemState(33), GET_ITEM);
  EXPECT_EQ(GameRecord::nowScreenNo, 30);
}

TEST_F(ItemsTest, TheScrollUnrollsInItsSlot) {
  Play("");
  Give({12});
  Take(31);
  Press(Zoom("ItemButton"));
  Press(Zoom("CloseButton"));
  EXPECT_TRUE(IsEventSet(98));
  // Item 31 has become 32 in the same slot, behind 12, and not at a new one.
  EXPECT_THAT(ItemsInBar(), ElementsAre(12, 32));
  Press(Cell(1));
  EXPECT_TRUE(IsItemSelected(32));
}

TEST_F(ItemsTest, TheKeyTurnsOverOnce) {
  Play("");
  Take(16);
  // The second press must change nothing: another half turn would bring the key back to its first
  // side.
  for (int i = 0; i < 2; ++i) Press(Zoom("ItemButton"));
  EXPECT_TRUE(IsEventSet(118));
  EXPECT_NEAR(Model().Find("rotateX/rotateY")->LocalEuler().y, 180.31, 0.01);
}

TEST_F(ItemsTest, ACoinsRingIsStoredAndShownInItsCell) {
  Play("");
  Take(35);
  for (int i = 0; i < 11; ++i) Press(Zoom("ItemButton"));
  // Eight steps of 45 degrees make a full turn, so 11 presses are stored as 11 - 8 = 3. The cell
  // shows them as -135 degrees, which reads as 225 because the angle is given within 0 to 360.
  EXPECT_EQ(scene().fakes.saveStore.LoadInts("ShikakeCoinKaiten"), (std::vector{0, 3, 0}));
  EXPECT_NEAR(Cell(0).Find("ItemImageNaka")->LocalEuler().z, 360 - 135, 0.01);
}

TEST_F(ItemsTest, TheBookGivesAnEventForEachPageAndWillNotBeHurried) {
  Play("");
  Take(11);
  // Tap does not wait for the page to finish, so the Press after it comes too early and must be
  // ignored. If it counted, event 25 would already be set when the loop begins.
  Tap(Zoom("ItemButton"));
  Press(Zoom("ItemButton"));
  for (int eventNo : {25, 116, 48}) {
    EXPECT_FALSE(IsEventSet(eventNo));
    Press(Zoom("ItemButton"));
    EXPECT_TRUE(IsEventSet(eventNo));
  }
}

TEST_F(ItemsTest, ThePlainBoardsHideTheMenuUntilTheyClose) {
  // Builds the three boards bare, each with just an image and a close button. Only the memo board
  // has an event, the 9 checked at the end.
  Play(
      R"(for class, settings in pairs { ZoomBookBoard = {}, ZoomMemoBoard = { m_OnEvent = true, m_EventNo = 9 }, ZoomItemBoard = { m_ItemImage = "ItemImage" } } do
    templates[class] = canvas.group { tag = "ZoomItemBoard", C[class](settings), canvas.image { name = "ItemImage", size = 1 },
      require("ui.parts").round_button { name = "CloseButton", icon = "close" } }
  end)");
  for (const char* name : {"ZoomBookBoard", "ZoomMemoBoard", "ZoomItemBoard"}) {
    scene().world.Instantiate({name}, UI("ItemCanvas"))->SendOptional("DispItem", ZoomItemInfo{12, 0});
    scene().Settle();
    EXPECT_FALSE(CanReach(Move("Left"))) << name;
    Press(Zoom("CloseButton"));
    EXPECT_TRUE(CanReach(Move("Left"))) << name;
  }
  EXPECT_TRUE(IsEventSet(9));
}

TEST_F(ItemsTest, APictureOfAnItemGoesOnceTheItemIsTaken) {
  Play(R"(templates.Picture = canvas.image { C.AutoDispItemImage { m_ItemNo = 12 } })");
  // Makes a new picture on each call, so the second one is created after the item was taken.
  const auto shows = [this] {
    const Ref<Object> picture = scene().world.Instantiate({"Picture"}, UI("ItemCanvas"));
    scene().Settle();
    return picture->IsActive();
  };
  EXPECT_TRUE(shows());
  Give({12});
  EXPECT_FALSE(shows());
}

}  // namespace
}  // namespace tarnwick
