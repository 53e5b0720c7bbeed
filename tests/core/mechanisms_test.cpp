/*
 * Sets single mechanisms up in a room and checks where their parts end after a message. Each test
 * writes its node in Lua, with the parts as named children that the component's settings point to.
 * Poses are mostly compared in local terms, once the scene has settled. Tests that care about the
 * time in between send the message themselves and run the scene for a chosen time or number of
 * frames.
 */
#include "core/mechanisms/turning.h"
#include "small_game.h"

namespace tarnwick {
namespace {

class MechanismsTest : public SmallGame {
 protected:
  // The node is pasted behind an assignment, so it has to be one Lua table. Screen 30 exists for
  // the key, which moves the view there.
  void PlayWith(const std::string& node) { Play("screens[30] = {} room[#room + 1] = " + node); }
  // Settles the scene after the message, so that the caller sees the end of the motion and not its
  // start.
  void Work(std::string_view path, std::string_view message) {
    Room(path).Send(message);
    scene().Settle();
  }
};

TEST_F(MechanismsTest, ADrawerIsPosedWithoutForgettingAndRestoredFromItsEvent) {
  PlayWith(R"({ name = "Group", C.ShikakeHikidashi {},
    { name = "Drawer", C.HikidashiController { Type = "z", m_MovePos = -1, m_OnOpenEvent = true, m_EventNo = 3 } } })");
  // A state message poses the drawer without being remembered. Restoring after the first one
  // therefore gives 0, as the drawer was never really opened. After OpenHikidashi the closed pose
  // is again only a pose, and restoring gives -1.
  const std::pair<const char*, float> steps[] = {{"OpenStateHikidashi", -1},    {"RestoreStateHikidashi", 0},
                                                 {"OpenHikidashi", -1},         {"CloseStateHikidashi", 0},
                                                 {"RestoreStateHikidashi", -1}, {"InitHikidashi", 0}};
  for (const auto& [message, z] : steps) {
    Work("Group/Drawer", message);
    EXPECT_EQ(Room("Group/Drawer").LocalPosition().z, z) << message;
  }
  EXPECT_EQ(LastSound(), "open_hikidashi");
  // With its event saved, the group's init has to bring the drawer up open, though it was just put
  // back to 0.
  SaveEvent(3);
  Work("Group", "InitShikakeHikidashi");
  EXPECT_EQ(Room("Group/Drawer").LocalPosition().z, -1);
}

TEST_F(MechanismsTest, DoorsOnATurnedWallSwingToWhereTheySnap) {
  // The wall is turned by 60 degrees but the opening angles are local to the door, so L has to end
  // at 100 whatever the wall does. R opens to -100, which reads as 260.
  PlayWith(R"({ name = "Door", rot = { 0, 60, 0 }, { name = "L" }, { name = "R" }, C.HirakiController {
    m_Hiraki1Obj = "L", m_Hiraki2Obj = "R", m_OnDoubleHiraki = true, m_OpenAngle1 = { 0, 100, 0 }, m_OpenAngle2 = { 0, -100, 0 } } })");
  Work("Door", "OpenHiraki");
  EXPECT_NEAR(Room("Door/L").LocalEuler().y, 100, 0.01);
  EXPECT_NEAR(Room("Door/R").LocalEuler().y, 260, 0.01);
  // Sent without settling, so the closing swing is still under way when the next message snaps the
  // doors open. What is left of it must not pull them shut.
  Room("Door").Send("CloseHiraki");
  Work("Door", "OpenStateHiraki");
  EXPECT_NEAR(Room("Door/L").LocalEuler().y, 100, 0.01) << "a snap ends the swing";
}

TEST_F(MechanismsTest, SlidingDoorsReportTheirOpeningOnce) {
  PlayWith(R"({ name = "Door", { name = "L" }, { name = "R" }, C.ShojiController {
    m_Shoji1Obj = "L", m_Shoji2Obj = "R", m_OnDoubleShoji = true, m_OpenPos1 = { -1, 0, 0 }, m_OpenPos2 = { 1, 0, 0 },
    m_OnOpenSendMessage = true, m_OpenSendMessageTag = "RoomController", m_OpenSendMessage = "A" } })");
  Work("Door", "OpenShoji");
  // The doors are open already, so this must not send "A" a second time.
  Work("Door", "OpenShoji");
  EXPECT_EQ(Room("Door/R").LocalPosition().x, 1);
  Work("Door", "CloseHikidashi");
  EXPECT_EQ(TakeHeard(), Texts{"A"});
}

TEST_F(MechanismsTest, TurningPartsKeepTheirAngles) {
  PlayWith(R"({ { name = "Pivot" }, name = "Parts", { name = "Hour" }, { name = "Minute" },
    { name = "Arm", pos = { 0, 0, 2 }, C.KaitenController { m_KaitenGridObj = "../Pivot", m_KaitenKakudo = 90, m_Sokudo = 2 } },
    { name = "Moon", pos = { 0, 0, 2 }, C.RotateAround { rot_center = "../Pivot" } },
    C.TokeiController { Type = "z", onGyakuKaiten = true, hourObj = "Hour", minuteObj = "Minute" } })");
  // At 15:30 the hour hand is 3.5 × 30 = 105 degrees on, and the minute hand 180. The clock here
  // counts its angles the other way, so the hour hand reads 360 - 105 = 255, while 180 stays 180.
  scene().fakes.clock.time = {15, 30};
  const float moonBefore = Room("Parts/Moon").Euler().y;
  int turns = 0;
  Room("Parts/Arm").Get<KaitenController>()->Kaiten([&] { ++turns; });
  // A turn of 90 degrees about the pivot carries the arm from z = 2 to x = 2, and its callback
  // must come exactly once. In the same 40 frames the moon covers 10 degrees, a quarter of a
  // degree per frame.
  scene().RunFrames(40);
  EXPECT_EQ(turns, 1);
  EXPECT_NEAR(Room("Parts/Arm").Position().x, 2, 1e-4);
  EXPECT_NEAR(Room("Parts/Moon").Euler().y - moonBefore, 10, 0.01);
  EXPECT_NEAR(Room("Parts/Hour").LocalEuler().z, 255, 0.01);
  EXPECT_NEAR(Room("Parts/Minute").LocalEuler().z, 180, 0.01);
}

TEST_F(MechanismsTest, AKeyMovesTheViewOnAndTheLastDoorEndsTheGame) {
  PlayWith(R"({ name = "Door", C.LastDoor { m_OpenAngle = { 0, 90, 0 } },
    { name = "Key", C.AnimeItemKey { KeyHoko = "z", m_MovePos = 1, m_ScreenNo = 30, m_PlayOnEnable = true } } })");
  Room("Door/Key").SetActive(true);
  Room("Door/Key").Send("AnimeKey");
  // The two runs bracket the change of screen: it is not there after 2.1 seconds and has to be by
  // 2.3, when the key is hidden as well.
  scene().Run(2.1f);
  EXPECT_EQ(GameRecord::nowScreenNo, 220);
  scene().Run(0.2f);
  EXPECT_EQ(GameRecord::nowScreenNo, 30);
  EXPECT_FALSE(Room("Door/Key").IsActive());
  Work("Door", "OpenTobira");
  EXPECT_TRUE(UI("ClearUIObj").IsActive());
}

TEST_F(MechanismsTest, AGimmicksButtonSinksWhileItIsHeld) {
  PlayWith(R"({ name = "Button", { name = "Face" }, C.ShikakeButton { m_Obj = "Face" } })");
  Work("Button", "OnPointerDown");
  // Held, the face is off by 2 in x and -2 in y. The comparison has no tolerance, so letting go
  // must bring it back to exactly where it was.
  EXPECT_EQ(Room("Button/Face").LocalPosition(), Vec3(2, -2, 0));
  Work("Button", "OnPointerUp");
  EXPECT_EQ(Room("Button/Face").LocalPosition(), Vec3(0));
}

}  // namespace
}  // namespace tarnwick
