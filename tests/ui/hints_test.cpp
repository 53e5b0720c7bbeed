#include "engine/canvas/placement.h"
#include "engine/scene/camera.h"
#include "interface_fixture.h"
#include "ui/hints/hint_base.h"
#include "ui/hints/hint_controller.h"

namespace tarnwick {

/// Opens on its second page, and notes the pages that it poses.
class LateHint : public HintBase {
 public:
  std::vector<int> posed;

 private:
  // Page numbers count from 0, so 1 is Page2. Raising m_StartPageNo along with m_PageNo also makes
  // that page the leftmost one.
  void BackUpGameObjectState() override { m_PageNo = m_StartPageNo = 1; }
  void SetObjectState() override { posed.push_back(m_PageNo); }
};

namespace {

using testing::ElementsAre;

// Replaces templates as a whole, which works because the scene's own text follows and adds Scene
// to the new table. The first value of a page is the number of a camera row in the fixture: 100
// lies at height 25.23, 700 at 0.4, 280 at 35.04 and 900 at -5. Hint 3 has no entry under answers.
constexpr std::string_view kPageSets = R"lua(
  local message, pages = require "lib.message", require "lib.pages"
  templates = pages.set {
    hints = {
      [2] = {
        on_start = message.gimmick("ShikakeDaiza", "Pose"), on_end = message.gimmick("ShikakeDaiza", "Unpose"),
        { 100, pages.ring "Lamp", pages.drag({ -200, 0 }, "Lamp"), say = "look" },
        { 700, open = "Hiraki3", sees = 40, pages.close_up "ui/logo_latin" },
        { 280, pages.tap { 0, 0 } },
      },
      [3] = { class = "LateHint", keep_camera = true, {}, {}, {} },
    },
    answers = { [2] = { { 280 }, { 900 } } },
  }.templates
)lua";

class HintsTest : public InterfaceTest {
 protected:
  HintsTest() : InterfaceTest(kPageSets) {
    scene.classes.Add<LateHint>();
    BootIntoGame();
  }

  Object& Pages(std::string_view path) { return *Board().Children().back()->Find(path); }
  Object& FloorSign() { return Board("Header/FloorImage"); }
  Camera& MainCamera() { return *Camera::Main(scene.world); }
  Object& Darkness(const std::string& path = ".") {
    return scene["GameController/KurayamiCameraGrp/" + path];
  }
  // Reads the store and not GameRecord, so it tells whether the flag was really saved. A missing
  // key counts as unset.
  bool IsFlagStored(std::string_view key, size_t index) const {
    const std::optional<std::vector<bool>> flags = fakes.saveStore.LoadFlags(key);
    return flags && flags->at(index);
  }
};

TEST_F(HintsTest, TheHintIsTheFirstUnsetStepUnlessTheScreenPutsItsOwnFirst) {
  struct Case {
    int screen;
    std::vector<int> set;
    int hint;
  };
  const std::vector<int> all(HintOrder().begin(), HintOrder().end());
  // On screen 871 with only 37 set, that screen's own step 38 comes first. Once 37, 38 and 41 are
  // set it has nothing left to put forward, and the general order gives 2. With every step set the
  // result is 0.
  for (const auto& [screen, set, hint] : std::vector<Case>{{100, {}, 2},
                                                           {100, {2, 3, 4, 5, 6, 7}, 10},
                                                           {100, all, 0},
                                                           {871, {37}, 38},
                                                           {871, {37, 38, 41}, 2},
                                                           {410, {}, 2},
                                                           {410, {63, 72}, 73},
                                                           {190, {}, 2},
                                                           {190, {101, 102}, 97}}) {
    GameRecord::eventInfo.fill(false);
    for (int event : set) GameRecord::eventInfo[event] = true;
    GameRecord::nowScreenNo = screen;
    EXPECT_EQ(scene["GameController"].Get<HintController>()->GetHintNo(), hint) << "on screen " << screen;
  }
}

TEST_F(HintsTest, PagesMoveTheCameraAndTheFloorSignAndSetTheirEvent) {
  Press(Menu("HintButton"));
  TellHub("DispHintBoard");
  ASSERT_EQ(BoardCount(), 1);
  EXPECT_TRUE(IsFlagStored("HintInfo", 2));
  EXPECT_EQ(PictureOf(FloorSign()), "4F");
  EXPECT_FALSE(CanReach(Pages("HintLeftButton")) || CanReach(Pages("HintAnswerButton")) || IsEventSet(40));

  // Tap does not wait, so the press after it lands while the page is still turning and must not
  // turn another.
  Tap(Pages("HintRightButton"));
  Press(Pages("HintRightButton"));
  EXPECT_TRUE(Pages("Page2").IsActive() && Pages("HintItemBG").IsActive() && IsEventSet(40));
  EXPECT_EQ(PictureOf(FloorSign()), "1F");

  Press(Pages("HintRightButton"));
  EXPECT_FALSE(FloorSign().IsActive() || Pages("HintItemBG").IsActive() ||
               CanReach(Pages("HintRightButton")));
  Press(Pages("HintAnswerButton"));
  ASSERT_EQ(BoardCount(), 1);
  EXPECT_TRUE(IsFlagStored("AnswerInfo", 2));
  // The third hint page and the first answer page both use camera row 280, yet only the answer
  // shows the floor sign.
  EXPECT_TRUE(FloorSign().IsActive());
  Press(Pages("HintRightButton"));
  EXPECT_EQ(PictureOf(FloorSign()), "B1F");
}

TEST_F(HintsTest, MarksLieOverTheRoomAsThePagesCameraSeesIt) {
  Press(Menu("HintButton"));
  // Taken after the board has opened, since the lamp has to be projected by the camera as the page
  // has placed it.
  const Vec2 lamp = MainCamera().WorldToScreen(scene["RoomController/Lamp"].Position());
  const Rect arrow = PlacementOf(Pages("Page1/Link/Arrow")).VisibleRect();
  EXPECT_NEAR(glm::distance(PlacementOf(Pages("Page1/Ring")).VisibleRect().Center(), lamp), 0, 1);
  EXPECT_NEAR(arrow.min.x, 120, 1);
  EXPECT_NEAR(arrow.max.x, lamp.x, 1);
}

TEST_F(HintsTest, ClosingPutsTheRoomTheCameraAndTheDarknessBack) {
  MainCamera().fieldOfView = 33;
  Darkness("KurayamiCanvas/KurayamiSpotImage1").SetActive(false);
  Press(Menu("HintButton"));
  EXPECT_FALSE(Darkness().IsActive() || UI("GameUIObj").IsActive());
  // Changes the spot while the hint is open. Closing must bring back the state from before, with
  // this image off.
  Darkness("KurayamiCanvas/KurayamiSpotImage1").SetActive(true);
  Press(Pages("HintRightButton"));
  Press(Pages("HintRightButton"));
  EXPECT_THAT(TakeMessages(), ElementsAre("UnDispScreen", "SetActiveItemSlot", "Pose", "OpenStateHiraki"));

  Press(Pages("HintAnswerButton"));
  // The hint puts the room back in full before the answer opens. The last two messages are those
  // of the new board.
  EXPECT_THAT(TakeMessages(), ElementsAre("DispScreen", "RestoreStateHiraki", "RestoreStateHiraki", "Unpose",
                                          "SetActiveItemSlot", "UnDispScreen", "SetActiveItemSlot"));
  Tap(Pages("HintCloseButton"));
  Press(Pages("HintRightButton"));
  EXPECT_EQ(BoardCount(), 0);
  EXPECT_EQ(MainCamera().Self().Position().y, 50);
  EXPECT_EQ(MainCamera().fieldOfView, 33);
  EXPECT_TRUE(Darkness("KurayamiCanvas/KurayamiSpotImage2").IsActive() && UI("GameUIObj").IsActive());
  EXPECT_FALSE(Darkness("KurayamiCanvas/KurayamiSpotImage1").IsActive());
}

TEST_F(HintsTest, ASubclassMayOpenOnALaterPage) {
  // With event 2 set the next hint is 3, whose page set names LateHint.
  SaveEvent(2);
  Press(Menu("HintButton"));
  EXPECT_TRUE(Pages("Page2").IsActive());
  EXPECT_FALSE(CanReach(Pages("HintLeftButton")));
  Press(Pages("HintRightButton"));
  EXPECT_FALSE(CanReach(Pages("HintAnswerButton")));
  Press(Pages("HintLeftButton"));
  EXPECT_THAT(Pages(".").Get<LateHint>()->posed, ElementsAre(1, 2, 1));
  EXPECT_EQ(MainCamera().Self().Position().y, 50);
}

TEST_F(HintsTest, ABoardWithoutItsPageSetClosesAgain) {
  GameRecord::hintNo = 199;
  TellHub("DispAnswerBoard");
  scene.Settle();
  EXPECT_EQ(scene.log.TakeErrors().size(), 1);
  EXPECT_EQ(BoardCount(), 0);
  EXPECT_TRUE(Darkness().IsActive() && CanReach(Menu("HintButton")));
  EXPECT_FALSE(GameRecord::answerInfo[199]);
}

}  // namespace
}  // namespace tarnwick
