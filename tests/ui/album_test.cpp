/*
 * Tests the screenshot album by pressing its buttons over fake files and a fake display. Pictures
 * are put into the files before the game boots, and Slots then sums up the four thumbnails in one
 * short string, which the tests compare after each step. Saved flags and file contents are checked
 * beside it, so that the screen and the storage must agree.
 */
#include "engine/canvas/image.h"
#include "interface_fixture.h"

namespace tarnwick {
namespace {

class AlbumTest : public InterfaceTest {
 protected:
  void PutPhoto(const std::string& name) {
    fakes.files.contents[name] = fakes.files.EncodePng(Bitmap::Blank({4, 4}));
  }
  void OpenAlbum() { Press(UI("GameUIObj/GameScreenShotCanvas/ScreenShotButton")); }

  /// The first new game keeps the pictures that are there.
  void BootIntoAlbum() {
    BootIntoGame();
    OpenAlbum();
  }

  /// "X" for a slot with a picture and "-" for an empty one; the selected slot is in brackets.
  std::string Slots() {
    std::string slots;
    for (const std::string number : {"1", "2", "3", "4"}) {
      Object& button = Board("ThumbnailButton" + number);
      const std::string mark = button.Find("ThumbnailImage")->IsActive() ? "X" : "-";
      // A frame of any colour but white marks the selected slot. "X[-]X-" means pictures in slots
      // 1 and 3, with the empty slot 2 selected.
      slots += button.Find("FrameImage")->Get<Image>()->GetColor() == kWhite ? mark : "[" + mark + "]";
    }
    return slots;
  }
};

TEST_F(AlbumTest, ACaptureFillsTheFirstEmptySlot) {
  PutPhoto("ss1.png");
  PutPhoto("ss3.png");
  BootIntoAlbum();
  EXPECT_EQ(Slots(), "X[-]X-");
  // Tap runs just two frames, so the next check still meets the capture under way, when the album
  // cannot be closed.
  Tap(Board("CaptureButton"));
  EXPECT_FALSE(CanReach(Board("ReturnButton")));
  // Slot 4 is empty, and pressing it leaves the selection on slot 2.
  Press(Board("ThumbnailButton4"));
  EXPECT_EQ(Slots(), "X[X]X-");
  EXPECT_EQ(fakes.saveStore.LoadInts("ThumbnailInfo"), std::vector({1, 1, 1, 0}));
  EXPECT_EQ(fakes.files.DecodePng(fakes.files.contents["ss2.png"]),
            *Board("CaptureImage").Get<Image>()->GetBitmap());

  GameRecord::onMoveLock = true;
  Press(Board("ReturnButton"));
  EXPECT_FALSE(GameRecord::onMoveLock);
  OpenAlbum();
  EXPECT_EQ(Slots(), "XXX[-]");
}

TEST_F(AlbumTest, ACaptureFollowsAResizedWindowAndCanBeShownAgain) {
  BootIntoAlbum();
  fakes.display.size = {2560, 1920};
  scene.RunFrames(2);
  Press(Board("CaptureButton"));
  // The area is centred across the window: (2560 - 1080) / 2 = 740.
  EXPECT_EQ(fakes.display.captures.back(), (Rect{{740, 576}, {740 + 1080, 576 + 1169}}));

  Press(Board("DeleteButton"));
  Board().Send("DispCaptureScreenShot");
  EXPECT_TRUE(Board("CaptureImage").IsActive());
  EXPECT_EQ(Board("CaptureImage").Get<Image>()->GetBitmap()->size, Size(1080, 1169));
}

TEST_F(AlbumTest, AFileThatIsNoPictureShowsAPlaceholderAndCanBeDeleted) {
  // Lacks the mark that DecodePng looks for, yet the file exists, so its slot counts as taken.
  fakes.files.contents["ss1.png"] = "junk";
  for (const char* name : {"ss2.png", "ss3.png", "ss4.png"}) PutPhoto(name);
  BootIntoAlbum();
  EXPECT_EQ(Slots(), "[X]XXX");
  // Going to a good picture and back shows that the earlier bitmap does not linger in place of the
  // unreadable one.
  Press(Board("ThumbnailButton2"));
  Press(Board("ThumbnailButton1"));
  EXPECT_EQ(Board("CaptureImage").Get<Image>()->GetBitmap(), nullptr);
  EXPECT_FALSE(CanReach(Board("CaptureButton")));

  Press(Board("DeleteButton"));
  EXPECT_EQ(Slots(), "[-]XXX");
  EXPECT_FALSE(fakes.files.Exists("ss1.png"));
  EXPECT_TRUE(CanReach(Board("CaptureButton")));
}

TEST_F(AlbumTest, ACaptureThatCannotBeWrittenLeavesTheSlotEmptyAndTheAlbumUsable) {
  BootIntoAlbum();
  fakes.files.diskFull = true;
  Press(Board("CaptureButton"));
  // The failed write may log errors. Taking them keeps StrictLog from failing the test.
  scene.log.TakeErrors();
  EXPECT_EQ(Slots(), "[-]---");
  EXPECT_EQ(fakes.saveStore.LoadInts("ThumbnailInfo"), std::vector({0, 0, 0, 0}));

  // The same slot must accept a capture once there is room again.
  fakes.files.diskFull = false;
  Press(Board("CaptureButton"));
  EXPECT_EQ(Slots(), "[X]---");
}

}  // namespace
}  // namespace tarnwick
