/*
 * Plays the debug shortcuts through the real interface, with m_OnDebug set before the game boots.
 * Two tests press buttons on the menu board, reload GameRecord and check it, so their expectations
 * describe the store and not leftovers in memory. The third walks through the debug sheet by
 * tapping at measured places.
 */
#include "devtools/sheet/debug_sheet.h"
#include "interface_fixture.h"

namespace tarnwick {
namespace {

using testing::Each;
using testing::ElementsAre;
using R = GameRecord;

class DebugModeTest : public InterfaceTest {
 protected:
  DebugModeTest() : InterfaceTest("application.m_OnDebug = true") { Boot(); }

  void PressDebugButton(const std::string& name) {
    if (BoardCount() == 0) TellHub("DispMenuBoard");
    Press(Board("GrpDebugButton/" + name));
  }

  /// Afterwards the record holds only what was stored.
  void SkipTo(int checkpoint) {
    PressDebugButton("TestSkipButton");
    // Checkpoints above 32 sit on the second page: 37 turns the page and is pressed under P2Obj,
    // while 12 stays under P1Obj.
    if (checkpoint > 32) Press(Board("P1Obj/NextP2Button"));
    Press(Board((checkpoint > 32 ? "P2Obj/SkipButton" : "P1Obj/SkipButton") + std::to_string(checkpoint)));
    R::Load();
  }
};

TEST_F(DebugModeTest, ACheckpointReplacesTheSavedGame) {
  SkipTo(37);
  EXPECT_TRUE(AllEventsSet({0, 1, 109}));
  EXPECT_THAT(R::itemTBL, Each(kEmptySlot));
  EXPECT_THAT(R::coinStatus, ElementsAre(0, 1, 2, 3, 4, 5));
  EXPECT_EQ(ItemState(30), Const::ItemInfo::PUT_ITEM);

  SkipTo(12);
  // Checkpoint 37 had set event 0, so finding it unset shows that the two are not merged.
  EXPECT_TRUE(NoEventSet({0, 30}));
  EXPECT_THAT(std::span(R::itemTBL).first(4), ElementsAre(kEmptySlot, 11, 0, kEmptySlot));
  EXPECT_EQ(R::crystalCount, 3);
  EXPECT_EQ(R::saveGameOn, Const::SaveGame::DATA_ARI);
  EXPECT_EQ(BoardCount(), 0u);
  EXPECT_TRUE(UI("TitleUIObj").IsActive());
}

TEST_F(DebugModeTest, ASnapshotOutlivesANewGame) {
  SkipTo(7);
  PressDebugButton("SaveButton");
  SkipTo(1);
  // Neither this entry nor the state of checkpoint 1 may survive loading the snapshot taken at
  // checkpoint 7.
  R::shikakePass["dial"] = "12";
  PressDebugButton("LoadButton");
  R::Load();
  EXPECT_TRUE(IsEventSet(13));
  EXPECT_THAT(std::span(R::itemTBL).first(3), ElementsAre(0, 33, kEmptySlot));
  EXPECT_TRUE(R::shikakePass.empty());
  EXPECT_EQ(BoardCount(), 0u);
}

TEST_F(DebugModeTest, TheSheetLeadsToTheLogConsoleAndBack) {
  Press(UI("DebugUIObj/DebugUICanvas/SheetButton"));
  const DebugSheet& sheet = *UI("DebugUIObj/DebugUICanvas/DebugSheet").Get<DebugSheet>();
  const auto tapFromTop = [&](float units) {
    const Placement placement = PlacementOf(sheet.Self());
    const Rect rect = placement.VisibleRect();
    // Screen y grows upwards, so the distance from the top is subtracted, after canvas units have
    // been turned into pixels.
    TapAt(scene.world, Vec2(rect.min.x, rect.max.y) + Vec2(60, -units) * placement.pixelsPerUnit);
    return sheet.ShownPage().title;
  };
  constexpr float kBackButton = 45, kFirstLink = 130;
  EXPECT_EQ(tapFromTop(kFirstLink), "Debug Page");
  EXPECT_EQ(tapFromTop(kFirstLink), "Log Console");
  EXPECT_EQ(tapFromTop(kBackButton), "Debug Page");
  tapFromTop(kBackButton);
  tapFromTop(kBackButton);
  EXPECT_FALSE(sheet.IsActive());
}

}  // namespace
}  // namespace tarnwick
