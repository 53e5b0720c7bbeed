#include "engine/canvas/image.h"
#include "engine/scene/camera.h"
#include "interface_fixture.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::ElementsAre;

using LayersTest = InterfaceTest;

TEST_F(LayersTest, TheFirstGameStartsWithoutAQuestionAndOnlyOnce) {
  Boot();
  EXPECT_THAT(TakeMessages(), ElementsAre("ClearScreen", "UnDispKurayami", "InitRoom"));
  EXPECT_FALSE(Title("TitleButtonObj/LoadButton").IsActive());
  EXPECT_FALSE(Title("TitleButtonObj/MoveButtonObject").IsActive());

  // This tap is not waited for, so the press after it falls into a start already under way. A
  // single InitRoom and GameStart show that it had no effect.
  Tap(Title("TitleButtonObj/StartButton"));
  Press(Title("TitleButtonObj/StartButton"));
  EXPECT_THAT(TakeMessages(), ElementsAre("InitRoom", "InitItemProc", "GameStart"));
  EXPECT_EQ(fakes.saveStore.LoadInt("SaveGameOn"), 1);
  EXPECT_FALSE(UI("TitleUIObj").IsActive());
  EXPECT_TRUE(CanReach(Menu("MenuButton")));
}

TEST_F(LayersTest, ASavedGameIsContinuedOrReplacedAfterAQuestion) {
  BootIntoGame();
  SaveEvent(5);
  fakes.files.contents["ss2.png"] = "a photo";
  Press(Menu("MenuButton"));
  Press(Board("GoTitleButton"));
  EXPECT_THAT(TakeMessages(), Contains("StopMusic"));
  Press(Title("TitleButtonObj/LoadButton"));
  EXPECT_TRUE(UI("GameUIObj").IsActive());

  TellHub("DispTitle");
  Press(Title("TitleButtonObj/MoveButtonObject"));
  Press(Title("TitleButtonObj/StartButton"));
  // Declining keeps both the progress and the photo, which accepting removes further down.
  Press(Board("CloseButton"));
  EXPECT_TRUE(IsEventSet(5));
  EXPECT_TRUE(fakes.files.Exists("ss2.png"));

  Press(Title("TitleButtonObj/StartButton"));
  Press(Board("CheckButton"));
  EXPECT_FALSE(IsEventSet(5));
  EXPECT_FALSE(fakes.files.Exists("ss2.png"));
  EXPECT_EQ(fakes.saveStore.LoadInt("SaveGameOn"), 1);
  EXPECT_TRUE(UI("GameUIObj").IsActive());
}

TEST_F(LayersTest, TheInputLockHoldsTheMenuAndTheHint) {
  BootIntoGame();
  GameRecord::onMoveLock = true;
  Press(Menu("MenuButton"));
  Press(Menu("HintButton"));
  EXPECT_EQ(BoardCount(), 0);
}

TEST_F(LayersTest, ThePadlockOpensWithItsSoundUnlessSoundIsOff) {
  BootIntoGame();
  TellHub("DispLockImage", true);
  EXPECT_EQ(PictureOf(Menu("LockImageObj/Image")), "ui/lock");
  // Sent with false so that the padlock found active below is the work of UnlockLockImage. The
  // silent case goes first, since a sound started earlier could still be playing when it is
  // checked.
  TellHub("DispLockImage", false);
  GameRecord::soundOn = Const::Sound::SOUND_OFF;
  TellHub("UnlockLockImage");
  EXPECT_TRUE(Menu("LockImageObj").IsActive());
  EXPECT_EQ(PictureOf(Menu("LockImageObj/Image")), "ui/unlock");
  EXPECT_FALSE(fakes.audio.IsPlaying("padlock_open"));
  GameRecord::soundOn = Const::Sound::SOUND_ON;
  TellHub("UnlockLockImage");
  EXPECT_TRUE(fakes.audio.IsPlaying("padlock_open"));
}

TEST_F(LayersTest, EveryCinemaHidesTheControlsUntilItEnds) {
  BootIntoGame();
  const Object& band = UI("GameUIObj/GameUICinemaCanvas");
  const Object& padlock = UI("GameUIObj/GameUILockImageCanvas/CinemaLockImageObj");
  const Object& camera = UI("GameUIObj/GameScreenShotCanvas/ScreenShotButton");
  // The flags tell whether the band and the padlock are expected. Only the first row spells out
  // std::tuple, because the element type is deduced from it and the other rows are converted.
  for (const auto& [message, withBand, withPadlock] : {std::tuple{"StartCinema", true, false},
                                                       {"StartCinemaDispLockImage", true, true},
                                                       {"StartCinemaDispLockImageObiNashi", false, true}}) {
    SCOPED_TRACE(message);
    TellHub(message);
    EXPECT_THAT(TakeMessages(), ElementsAre("UnDispMoveButton", "SetActiveItemSlot"));
    EXPECT_EQ(band.IsActive(), withBand);
    EXPECT_EQ(padlock.IsActive(), withPadlock);
    EXPECT_FALSE(CanReach(Menu("MenuButton")) || CanReach(camera));

    // Set by hand to show that EndCinema itself releases the lock.
    GameRecord::onMoveLock = true;
    TellHub("EndCinema");
    EXPECT_THAT(TakeMessages(), Contains("DispMoveButton"));
    EXPECT_FALSE(band.IsActive() || padlock.IsActive() || GameRecord::onMoveLock);
    EXPECT_TRUE(CanReach(Menu("MenuButton")) && CanReach(camera));
  }
}

TEST_F(LayersTest, AZoomBoardHidesOnlyTheScreensPuzzle) {
  BootIntoGame();
  TellHub("UnDispMenuButtonForZoomBoard");
  // Unit carries the tag UnitShikake in the fixture's scene, while Area beside it has no tag and
  // stays visible.
  EXPECT_FALSE(scene["PanelWall/PanelWallCanvas/Screen/Unit"].IsActive());
  EXPECT_TRUE(scene["PanelWall/PanelWallCanvas/Screen/Area"].IsActive());
  TellHub("DispMenuButtonForZoomBoard");
  EXPECT_TRUE(scene["PanelWall/PanelWallCanvas/Screen/Unit"].IsActive());
}

TEST_F(LayersTest, TheClearScreenComesBehindAWhiteFlashAndLeadsBackEachTime) {
  BootIntoGame();
  for (const std::string language : {"en", "ar"}) {
    GameRecord::language = language;
    TellHub("DispGameClear");
    EXPECT_TRUE(IsEventSet(0));
    // After 2.9 seconds the game is still there. At 3.2 the flash is white and the camera already
    // stands at row 999, whose height is 60. By 5.7 the messages of the clear screen have all
    // come.
    scene.Run(2.9f);
    EXPECT_TRUE(UI("GameUIObj").IsActive());
    scene.Run(0.3f);
    EXPECT_EQ(UI("FadeUICanvas/EscapeFlashImage").Get<Image>()->GetColor(), kWhite);
    EXPECT_EQ(Camera::Main(scene.world)->Self().Position().y, 60);
    scene.Run(2.5f);
    EXPECT_THAT(TakeMessages(),
                ElementsAre("MoveGameClear", "ClearScreen", "SetClearObject", "FlyNezumiKunForClearScreen"));
    EXPECT_EQ(UI("ClearUIObj/ClearUICanvas/CongratsImage/ARText").IsActive(), language == "ar");

    Press(UI("ClearUIObj/ClearUICanvas/ClearButtonObj/ReviewButton"));
    Press(UI("ClearUIObj/ClearUICanvas/ClearButtonObj/GoTitleButton"));
    // Goes back into the game so that the second language starts from the same place. The messages
    // sent on the way are then dropped, or they would spoil the next exact comparison.
    Press(Title("TitleButtonObj/LoadButton"));
    TakeMessages();
  }
  EXPECT_THAT(fakes.browser.opened, ElementsAre("web/game.html", "web/game.html"));
}

// The camera button shares the menu's y and so has no field for it. The capture holds two corners
// in pixels, the second written as start plus height.
struct BandLayout {
  Size screen;
  float startY, menuX, menuY, cameraX;
  Rect capture;
};

class BandTest : public InterfaceTest, public testing::WithParamInterface<BandLayout> {};

TEST_P(BandTest, PlacesTheButtonsAndTheAlbumsBand) {
  const BandLayout& layout = GetParam();
  fakes.display.size = layout.screen;
  BootIntoGame();
  const Object& camera = UI("GameUIObj/GameScreenShotCanvas/ScreenShotButton");
  EXPECT_EQ(Title("TitleButtonObj").LocalPosition().y, layout.startY);
  EXPECT_EQ(Menu("MenuButton").LocalPosition().x, layout.menuX);
  EXPECT_EQ(Menu(".").LocalPosition().y, layout.menuY);
  EXPECT_EQ(camera.LocalPosition(), Vec3(layout.cameraX, layout.menuY, 0));

  Press(camera);
  Press(Board("CaptureButton"));
  EXPECT_THAT(fakes.display.captures, ElementsAre(layout.capture));
}

// On a display 480 pixels taller but equally wide, the band keeps its height of 1169 and moves by
// half the difference: 576 + 240 = 816. The wide window shows a view of 800 * 9 / 16 = 450 pixels
// across, which starts at (1440 - 450) / 2 = 495.
INSTANTIATE_TEST_SUITE_P(
    Bands, BandTest,
    testing::Values(BandLayout{{1080, 1920}, -180, -260, 418, 260, {{0, 576}, {1080, 576 + 1169}}},
                    BandLayout{{1080, 2400}, -180, -260, 418, 260, {{0, 816}, {1080, 816 + 1169}}},
                    BandLayout{{768, 1024}, -180, -310, 418, 310, {{0, 296}, {768, 296 + 624}}},
                    BandLayout{{820, 1180}, -180, -310, 418, 310, {{0, 342}, {820, 342 + 719}}},
                    BandLayout{{640, 960}, -180, -260, 418, 260, {{0, 278}, {640, 278 + 585}}},
                    BandLayout{{540, 1170}, -250, -260, 468, 260, {{0, 327}, {540, 327 + 655}}},
                    BandLayout{{540, 1080}, -250, -260, 418, 260, {{0, 302}, {540, 302 + 604}}},
                    // A desktop window on its side has bars beside the view.
                    BandLayout{{1440, 800}, -180, -260, 418, 260, {{495, 240}, {945, 240 + 487}}}));

}  // namespace
}  // namespace tarnwick
