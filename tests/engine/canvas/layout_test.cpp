/*
 * Checks where canvas elements land in pixels, which sprites are drawn and in what order, and how
 * text and stretched pictures are made. Most tests build a CanvasScene and compare rectangles
 * worked out from a canvas of 640 by 1136 units around its middle, with y pointing up.
 */
#include "canvas_scene.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text_faults.h"
#include "engine/scene/camera.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// Joins the sprites of the canvases in drawing order, so a later entry lies on top of an earlier
// one.
std::vector<Sprite> AllSprites(World& world) {
  std::vector<Sprite> sprites;
  for (const Canvas* canvas : CanvasesInOrder(world))
    std::ranges::copy(canvas->Sprites(), std::back_inserter(sprites));
  return sprites;
}

TEST(Layout, MatchesTheWidthOfTallScreensAndTheHeightOfWideOnesWithinTheViewport) {
  CanvasScene scene("ui.canvas{ ui.image{ pos = { 100, 200 }, size = 100 } }");
  scene.fakes.display.size = {1280, 2800};
  // The width sets the scale: 1280 / 640 = 2. The image's centre is at 640 + 200 and 1400 + 400,
  // and its side is 200. The next screen is wider than 640:1136, so its height sets the scale, 568
  // / 1136 = 0.5.
  EXPECT_THAT(scene.PixelsOf("Canvas/Image"), Spans(740, 1700, 940, 1900));
  scene.fakes.display.size = {426, 568};
  EXPECT_THAT(scene.PixelsOf("Canvas/Image"), Spans(238, 359, 288, 409));
  scene.fakes.display.size = {1280, 1136};
  Camera::Main(scene.world)->viewport = {{0.25f, 0}, {0.75f, 1}};
  EXPECT_THAT(scene.PixelsOf("Canvas"), Spans(320, 0, 960, 1136));
}

TEST(Layout, AppliesAnchorsPivotsPosesAndMasks) {
  CanvasScene scene(R"(ui.canvas{
    ui.image{ name = "Corner", anchor = "top_right", pivot = "top_right", pos = { -10, -20 }, size = 50 },
    ui.image{ name = "Band", anchor = "bottom", pivot = "bottom", stretch = "x", size = { -40, 100 } },
    ui.group{ name = "Turned", rot = 90, scale = 2, ui.image{ pos = { 50, 0 }, size = { 20, 10 } } },
    ui.group{ name = "Window", size = 100, mask = true, ui.image{ pos = { 50, 0 }, size = 40 } } })");
  EXPECT_THAT(scene.PixelsOf("Canvas/Corner"), Spans(580, 1066, 630, 1116));
  EXPECT_THAT(scene.PixelsOf("Canvas/Band"), Spans(20, 0, 620, 100));
  // The group turns the offset of 50 upwards and doubles it to 100, so the centre is at (320,
  // 668). The size of 20 by 10 becomes 20 wide and 40 high.
  EXPECT_THAT(scene.PixelsOf("Canvas/Turned/Image"), Spans(310, 648, 330, 688));
  // The image reaches from 350 to 390, but the mask ends at 370.
  EXPECT_THAT(scene.PixelsOf("Canvas/Window/Image"), Spans(350, 548, 370, 588));
}

TEST(Layout, DrawsLayersInOrderAndOnlyWhatShows) {
  // A nested canvas with an order of its own is sorted among the others, while one without stays
  // in its place between its siblings. The last three nodes of the outer canvas must leave no
  // sprite: a button without a picture, an inactive image and one beyond the right edge.
  CanvasScene scene(R"(
    ui.canvas{ order = 1,
      ui.canvas{ order = 2, ui.image{ picture = "top" } },
      ui.canvas{ alpha = 0.5, ui.image{ picture = "in place", color = "#FFFFFF80" } },
      ui.image{ picture = "sibling" },
      ui.button{}, ui.image{ active = false }, ui.image{ pos = { 400, 0 }, size = 10 } },
    ui.canvas{ order = -1, ui.image{ picture = "under" } })");
  const std::vector<Sprite> sprites = AllSprites(scene.world);
  std::vector<std::string_view> pictures;
  std::ranges::transform(sprites, std::back_inserter(pictures), &Sprite::picture);
  ASSERT_THAT(pictures, ElementsAre("under", "in place", "sibling", "top"));
  // The canvas's alpha of 0.5 multiplies the colour's 0x80, which is about 0.5.
  EXPECT_NEAR(sprites[1].color.a, 0.25f, 0.01f);
}

TEST(Cover, FollowsWhatTheCameraSees) {
  CanvasScene scene(R"(
    { name = "Room", tag = "RoomController",
      { name = "Chest", pos = { 0, 0, 3 }, cube(2), { name = "Lid", pos = { 0, 2, 0 }, active = false, cube(2) } },
      { name = "Pin", pos = { 1.98, 0, 2 }, cube(0.01) },
      { name = "Floor", pos = { 0, -1.5, 0 }, cube{ 1, 1, 8 } } },
    ui.canvas{ ui.group{ pos = { 70, 30 }, name = "Shifted", ui.image{ cover = "Chest", padding = 10 } },
      ui.image{ name = "Pin", cover = "Pin", ui.image{ size = 50 } }, ui.image{ name = "Floor", cover = "Floor" } })");
  // The chest's front is at depth 2, where a unit covers 160 pixels, so it spans 160 to 480
  // across, and the padding adds 10 on each side. The group's own offset has no effect.
  EXPECT_THAT(scene.PixelsOf("Canvas/Shifted/Image"), Spans(150, 398, 490, 738));
  EXPECT_THAT(scene.PixelsOf("Canvas/Pin"), Spans(568, 532, 640, 604)) << "grown, and kept on the screen";
  // The floor's far edge is 1 below the camera at depth 4, so it lies 320 / 4 = 80 pixels under
  // the middle, at 488.
  EXPECT_THAT(scene.PixelsOf("Canvas/Floor"), Spans(0, 0, 640, 488)) << "it reaches behind the camera";
  scene["Room/Chest/Lid"].SetActive(true);
  // The open lid reaches 3 units up: 568 + 3 * 160 + 10 = 1058. While inactive it did not count.
  EXPECT_THAT(scene.PixelsOf("Canvas/Shifted/Image"), Spans(150, 398, 490, 1058));
  scene["Camera"].SetLocalEuler({0, 180, 0});
  EXPECT_EQ(AllSprites(scene.world).size(), 1U) << "only the floor is in sight";
}

TEST(Text, IsDrawnAgainOnlyForAnotherLanguageOrScale) {
  CanvasScene scene(R"(ui.canvas{ ui.text{ phrase = "start", size = { 400, 50 } } })");
  const auto drawn = [&] { return AllSprites(scene.world).at(0).bitmap; };
  const auto first = drawn();
  scene["Canvas/Text"].Get<Text>()->SetColor(kWhite.WithAlpha(0.5f));
  // The colour is applied when drawing, so the same bitmap serves any tint.
  EXPECT_EQ(drawn(), first);
  scene.fakes.display.size *= 2;
  EXPECT_EQ(drawn()->size, first->size * 2);
  scene.fakes.locale.Select("zh-TW");
  // Doubled because the display is still twice its first size; what exceeds that comes from the
  // longer phrase.
  EXPECT_GT(drawn()->size.x, first->size.x * 2);
}

TEST(Text, FaultsAreFound) {
  // Left and Right share one box but not their glyphs, so they are no fault. The check goes by the
  // drawn text and not by the boxes.
  CanvasScene scene(R"(ui.canvas{
    ui.text{ name = "Left", text = "1234", size = { 400, 40 }, align = "left" },
    ui.text{ name = "Right", text = "1234", size = { 400, 40 }, align = "right" },
    ui.text{ name = "Over", text = "1234", size = { 100, 40 }, pos = { 180, 10 } },
    ui.text{ name = "Long", text = "123456789", size = { 100, 40 }, pos = { 0, 100 } },
    ui.text{ name = "Off", text = "1234", size = { 100, 40 }, pos = { 310, 200 } },
    ui.text{ name = "Tiny", text = "1234", size = { 100, 40 }, pos = { 0, 300 }, fontSize = 9 } })");
  EXPECT_THAT(FindTextFaults(scene["Canvas"]),
              ElementsAre(EndsWith("Over: the text overlaps Scene/Canvas/Right"),
                          HasSubstr("Long: the text overflows"), HasSubstr("Off: the text leaves"),
                          HasSubstr("Tiny: the text is too small")));
}

TEST(Patches, KeepCornersAspectAndWholeTiles) {
  const Rect area{{0, 0}, {100, 20}};
  const auto cut = [&](const PictureFit& fit) { return CutPatches(area, fit, {64, 32}); };
  // The picture is 2:1, so at a height of 20 it is 40 wide and centred in the 100.
  EXPECT_THAT(cut({PictureFit::KeepAspect}).at(0).area, Spans(30, 0, 70, 20));
  // 100 / 30 is 3.33, which is brought to 3 whole tiles.
  EXPECT_EQ(cut({.mode = PictureFit::Tiled, .tile = {30, 0}}).size(), 3U);
  // Two borders of 16 need 32 but the area is 20 high, so the corners shrink to 10. That leaves
  // three columns and two rows, while the source rectangles stay as they were.
  const std::vector<Patch> sliced = cut({PictureFit::Sliced, Vec2(16), Vec2(0.25f)});
  ASSERT_EQ(sliced.size(), 6U) << "the corners shrink until they meet, which leaves no middle row";
  EXPECT_THAT(sliced.back().area, Spans(90, 10, 100, 20));
  EXPECT_EQ(sliced.back().source, (Rect{Vec2(0.75f), Vec2(1)}));
}

}  // namespace
}  // namespace tarnwick
