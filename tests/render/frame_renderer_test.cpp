#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/renderer.h"
#include "engine/view/area.h"
#include "engine/view/light.h"
#include "engine/view/screen_transition.h"
#include "engine/view/sky.h"
#include "platform/folders.h"
#include "platform/png.h"
#include "render/scene/area_map.h"
#include "stage/stage.h"
#include "support/strict_log.h"

namespace tarnwick {
namespace {

constexpr int kSide = 96;

/// A camera at the origin looks along +z at a white wall, with a red cube to its right and a green one above.
/// The green one is in an area of its own.
constexpr char kRoom[] = R"((function()
  local function cube(name, color, pos, size)
    return { name = name, pos = pos, shape = { kind = "box", size = size or 1 }, material = { color = color } }
  end
  local function area(name, center, size) return { name = name, { class = "Area", center = center, size = size } } end
  return {
    area("Room", 0, 30), area("Loft", { 0, 2, 5 }, 1.5), area("Hall", { 0, -4, 5 }, 1),
    cube("Wall", "#FFFFFF", { 0, 0, 8 }, { 12, 12, 1 }), cube("Red", "#FF0000", { 2, 0, 5 }),
    cube("Green", "#00FF00", { 0, 2, 5 }),
    { name = "Lamp", active = false, pos = { 0, 0, 5 }, { class = "Light", color = "#0000FF", strength = 60 } },
  }
end)())";

/// The room with a dark bar that can be drawn over the top half of the view, where the green cube is.
constexpr char kRoomUnderBar[] = R"((function()
  local canvas = require "lib.canvas"
  local bar = canvas.image { name = "Bar", active = false, color = "#000000", anchor = "top", pivot = "top",
                             stretch = "x", size = { 0, 400 } }
  local room = (%s)
  table.insert(room, canvas.canvas { name = "Bars", bar })
  return room
end)())";

class FrameRendererTest : public testing::Test {
 protected:
  FrameRendererTest() { stage.GetCamera().background = kBlack; }

  /// The colour at which a point of the world is drawn, in a new frame or in a shot taken.
  glm::ivec3 At(Vec3 point) { return At(stage.Shot(), point); }
  glm::ivec3 At(const Bitmap& shot, Vec3 point) {
    const glm::ivec2 pixel = stage.GetCamera().WorldToScreen(point);
    const uint8_t* rgba = &shot.pixels[((kSide - 1 - pixel.y) * kSide + pixel.x) * Bitmap::kChannels];
    return {rgba[0], rgba[1], rgba[2]};
  }

  static constexpr Vec3 kRed{2, 0, 4.5f}, kGreen{0, 2, 4.5f}, kWall{-1, -1, 7.5f};

  StrictLog log;
  Stage stage{{.size = Size(kSide)}, kRoom};
  Object& room = stage.Add(Stage::kSubject);
  Renderer& red = *room.Find("Red")->Get<Renderer>();
};

TEST_F(FrameRendererTest, DrawsThingsWhereTheCameraSaysAndOnlyFromAreasInSight) {
  EXPECT_GT(At(kRed).r, 2 * At(kRed).g);
  EXPECT_GT(At(kGreen).r, At(kGreen).g / 2);
  room.Find("Loft")->SetActive(false);
  EXPECT_LT(At(kGreen).r, At(kGreen).g / 2);
}

TEST_F(FrameRendererTest, AnAreaThatIsSeenOnlyFromNearbyIsLeftOutFromAfar) {
  std::vector<Area::Sight>& sees = room.Find("Room")->Get<Area>()->sees;
  sees = {{.area = "Loft", .center = kGreen, .within = 6}};
  EXPECT_LT(At(kGreen).r, At(kGreen).g / 2);
  sees[0].within = 4;
  EXPECT_GT(At(kGreen).r, At(kGreen).g / 2);
}

TEST_F(FrameRendererTest, AnAreaShowsOnlyThroughItsSightAsTurnedAndFromTheSideThatItFaces) {
  const auto seesGreen = [&] { return At(kGreen).r < At(kGreen).g / 2; };
  std::vector<Area::Sight>& sees = room.Find("Room")->Get<Area>()->sees;
  // A slab beside the green cube, edge on to the camera: turned, it reaches across in front of the cube.
  sees = {{.area = "Loft", .center = {1.5f, 2, 5}, .size = {0.1f, 1, 4}}};
  EXPECT_FALSE(seesGreen());
  sees[0].yaw = 90;
  EXPECT_TRUE(seesGreen());
  sees[0].facing = {0, 0, 1};
  EXPECT_FALSE(seesGreen());
  sees[0].facing = {0, 0, -1};
  EXPECT_TRUE(seesGreen());
  // A door shuts it while it is turned as it was made, and opens it as it swings.
  Object& door = stage.GetWorld().CreateObject("Door");
  door.SetParent(&room);
  sees[0].shutBy = "Door";
  EXPECT_FALSE(seesGreen());
  // What lies behind it can still be got ready, in case the door opens.
  const Camera& camera = stage.GetCamera();
  const auto seen = AreaMap(stage.GetWorld())
                        .SeenFrom(camera.Self().Position(), camera.ProjectionMatrix() * camera.ViewMatrix(),
                                  AreaMap::Doors::kOpen);
  EXPECT_EQ(
      std::ranges::count(seen, "Loft", [](const AreaMap::Seen& area) { return area.area->Self().Name(); }),
      1);
  door.SetLocalEuler({0, 90, 0});
  EXPECT_TRUE(seesGreen());
}

TEST_F(FrameRendererTest, AnAreaSeenBeyondAnotherShowsOnlyWhereBothWindowsMeet) {
  const auto seesGreen = [&] { return At(kGreen).r < At(kGreen).g / 2; };
  room.Find("Room")->Get<Area>()->sees = {{.area = "Hall", .center = kGreen, .size = Vec3(1)}};
  std::vector<Area::Sight>& beyond = room.Find("Hall")->Get<Area>()->sees;
  beyond = {{.area = "Loft", .center = kGreen, .size = Vec3(1)}};
  EXPECT_TRUE(seesGreen());
  beyond[0].center = kRed;
  EXPECT_FALSE(seesGreen());
}

// The sky shows where nothing is drawn, but only in the windows of the areas under it, since the others are
// closed rooms.
TEST_F(FrameRendererTest, TheSkyOfAnAreaBeyondShowsOnlyThroughItsWindow) {
  room.Find("Wall")->SetActive(false);
  room.Find("Green")->SetActive(false);
  room.Find("Room")->Get<Area>()->sees = {{.area = "Loft", .center = kGreen, .size = Vec3(1)}};
  room.Find("Loft")->Add<Sky>();
  const auto skyAt = [&](Vec3 point) { return At(point) != glm::ivec3(0); };
  EXPECT_TRUE(skyAt(kGreen));
  EXPECT_FALSE(skyAt(kWall));
  room.Find("Room")->Add<Sky>();
  EXPECT_TRUE(skyAt(kWall));
}

// At rest, what shows through an opening is drawn once and kept, but what changes there shows at once.
TEST_F(FrameRendererTest, AnAreaBeyondIsKeptAtRestAndStillFollowsWhatChangesInIt) {
  room.Find("Room")->Get<Area>()->sees = {{.area = "Loft", .center = kGreen, .size = Vec3(1)}};
  Renderer& green = *room.Find("Green")->Get<Renderer>();
  const auto draw = [&] { return stage.GetDisplay().Draw(stage.GetWorld()); };
  const Bitmap drawn = stage.Shot();
  const DrawStats whole = draw();
  draw();  // The loft has stayed the same for a frame, and is kept.
  EXPECT_LT(draw().triangles, whole.triangles) << "the loft was drawn again";
  EXPECT_EQ(stage.Shot().pixels, drawn.pixels);
  const auto blueAt = [&](Vec3 point) {
    const glm::ivec3 color = At(point);
    return color.b > color.r + 50;
  };
  green.SetEmission({0, 0, 1});
  EXPECT_TRUE(blueAt(kGreen));
  draw();
  EXPECT_TRUE(blueAt(kGreen));
  const Vec3 leftOfMiddle = kGreen - Vec3(0.3f, 0, 0);
  EXPECT_TRUE(blueAt(leftOfMiddle));
  green.Self().SetLocalPosition(green.Self().LocalPosition() + Vec3(0.6f, 0, 0));
  EXPECT_FALSE(blueAt(leftOfMiddle));
  draw();
  EXPECT_FALSE(blueAt(leftOfMiddle));
}

// A lamp near the eye that burns steadily leaves the view as it was, and so it is kept; one that flickers
// changes it in every frame.
TEST_F(FrameRendererTest, AViewUnderASteadyLampIsKeptAtRestButNotUnderAFlickeringOne) {
  Object& lamp = *room.Find("Lamp");
  lamp.SetActive(true);
  stage.Wait(1);
  const auto trianglesAtRest = [&] {
    for (int frame = 0; frame < 5; ++frame) stage.GetDisplay().Draw(stage.GetWorld());
    return stage.GetDisplay().Draw(stage.GetWorld()).triangles;
  };
  const Bitmap drawn = stage.Shot();
  const int kept = trianglesAtRest();
  EXPECT_EQ(stage.Shot().pixels, drawn.pixels);
  lamp.Get<Light>()->flicker = 1;
  stage.Wait(0.1f);
  const int flickering = trianglesAtRest();
  EXPECT_LT(kept, flickering) << "drawn again under the steady lamp, or kept under the flickering one";
}

TEST_F(FrameRendererTest, FollowsAnObjectsColourEmissionAndOpacity) {
  const glm::ivec3 plain = At(kRed);
  red.SetColor(kWhite.WithAlpha(0.4f));
  EXPECT_GT(At(kRed).g, plain.g + 40);
  red.SetColor(kBlack);
  EXPECT_LT(At(kRed).r, plain.r / 2);
  red.SetEmission({0, 0, 1});
  EXPECT_GT(At(kRed).b, 150);
}

TEST_F(FrameRendererTest, ALampFadesInRatherThanPops) {
  const int dark = At(kWall).b;
  room.Find("Lamp")->SetActive(true);
  stage.Wait(0.1f);
  const int dawning = At(kWall).b;
  stage.Wait(1);
  EXPECT_GT(dawning, dark);
  EXPECT_GT(At(kWall).b, dawning + 10);
}

// A gliding view is drawn with fewer pixels, from the corner of the viewport, and stretched over all of it.
// It also gets ready on the way what it will see where it heads, which must not change what it sees now.
TEST_F(FrameRendererTest, AGlidingViewFillsTheWholeView) {
  constexpr Vec3 kTopRightOfWall{3, 3, 7.5f};
  Object& eye = stage.GetCamera().Self();
  stage.GetCamera().heading = {{.position = {0, -4, 3}, .rotation = FromEuler({-30, 0, 0})}, 40};
  for (const float step : {1, 2, 3}) {
    SCOPED_TRACE(step == 1 ? "the first frame of the move" : "gliding");
    stage.GetWorld().RunFrame(World::kFixedStep);
    eye.SetLocalPosition({0, 0, step * 0.01f});
    const Bitmap shot = stage.Shot();
    EXPECT_GT(At(shot, kRed).r, 2 * At(shot, kRed).g) << "the red cube, at the right, is left out";
    const glm::ivec3 wall = At(shot, kTopRightOfWall);
    EXPECT_GT(std::min({wall.r, wall.g, wall.b}), 100) << "the top right of the wall is left out";
  }
}

// A camera at rest that is soon to be cut elsewhere gets that view ready meanwhile, shadows included; the
// cut's first frame must look as that view does when drawn afresh.
TEST_F(FrameRendererTest, AViewForeseenAtRestIsDrawnOnTheCutAsAfresh) {
  const Camera::Heading heading{{.position = {-1, 1, 1}, .rotation = FromEuler({10, 20, 0})}, 40};
  const auto cutThere = [&](Camera& camera) {
    camera.Self().SetLocalPosition(heading.pose.position);
    camera.Self().SetLocalRotation(heading.pose.rotation);
    camera.fieldOfView = heading.fieldOfView;
    camera.heading.reset();
  };
  stage.GetCamera().heading = heading;
  for (int frame = 0; frame < 50; ++frame) {
    stage.GetWorld().RunFrame(World::kFixedStep);
    stage.Shot();
  }
  cutThere(stage.GetCamera());
  const Bitmap foreseen = stage.Shot();

  Stage fresh{{.size = Size(kSide)}, kRoom};
  fresh.Add(Stage::kSubject);
  fresh.GetCamera().background = kBlack;
  cutThere(fresh.GetCamera());
  const Bitmap drawn = fresh.Shot();
  int differing = 0;
  for (size_t i = 0; i < drawn.pixels.size(); ++i)
    differing += std::abs(drawn.pixels[i] - foreseen.pixels[i]) > 8;
  EXPECT_LT(differing, 20) << "of " << drawn.pixels.size() << " channels";
}

// While the camera moves, the shadow map is drawn again only where it must be; but a shadow still comes and
// goes with its caster.
TEST_F(FrameRendererTest, WhileTheCameraMovesAShadowComesAndGoesWithItsCaster) {
  Object& cube = red.Self();
  cube.SetActive(false);
  const Bitmap unshaded = stage.Shot();
  const auto shadedPixels = [&](const Bitmap& shot) {
    constexpr int kDarker = 40;
    int shaded = 0;
    for (size_t i = 0; i < shot.pixels.size(); i += Bitmap::kChannels) {
      const auto darkening = [&](size_t channel) { return unshaded.pixels[channel] - shot.pixels[channel]; };
      shaded += std::min(darkening(i), darkening(i + 1)) > kDarker ? 1 : 0;
    }
    return shaded;
  };
  Object& eye = stage.GetCamera().Self();
  const auto movingShot = [&] {
    stage.GetWorld().RunFrame(World::kFixedStep);
    eye.SetLocalPosition(eye.LocalPosition() + Vec3(0, 0, 0.01f));
    return stage.Shot();
  };
  movingShot();
  cube.SetActive(true);
  EXPECT_GT(shadedPixels(movingShot()), 150) << "the cube that came casts no shadow";
  cube.SetActive(false);
  EXPECT_LT(shadedPixels(movingShot()), 10) << "the cube that went left its shadow";
}

TEST_F(FrameRendererTest, TheTransitionHidesTheViewAndHasOpenedBeforeItIsSwitchedOff) {
  const glm::ivec3 open = At(kRed);
  auto& transition = stage.GetCamera().Self().Add<ScreenTransition>();
  transition.SetTransitioning(true);
  transition.SetCutoff(ScreenTransition::kCovered);
  const glm::ivec3 covered = At(kRed);
  red.SetColor(kBlack);
  EXPECT_EQ(At(kRed), covered);
  red.SetColor(kWhite);
  transition.SetCutoff(ScreenTransition::kUncovered);
  EXPECT_EQ(At(kRed), open);
}

// Behind a closed cover, a view with models still to load spends a frame on them without drawing, then one
// finding its parts, one finding its casters, then one on its shadows, and the cover stays closed until it is
// drawn; once the transition opens, the cover catches up with it rather than jump.
TEST_F(FrameRendererTest, AViewBehindAClosedCoverLoadsAndLightsBeforeItShows) {
  auto& transition = stage.GetCamera().Self().Add<ScreenTransition>();
  transition.SetTransitioning(true);
  transition.SetCutoff(ScreenTransition::kCovered);
  const auto draw = [&] { return stage.GetDisplay().Draw(stage.GetWorld()); };
  EXPECT_EQ(draw().drawCalls, 1) << "more than the cover was drawn while the view loaded";
  transition.SetCutoff(ScreenTransition::kUncovered + 0.6f);  // Opening, but not yet drawn.
  EXPECT_EQ(draw().drawCalls, 1) << "more than the cover was drawn while the parts were found";
  EXPECT_EQ(draw().drawCalls, 1) << "more than the cover was drawn while the casters were found";
  EXPECT_GT(draw().drawCalls, 1) << "the shadows were not drawn";

  transition.SetCutoff(ScreenTransition::kUncovered);
  const auto redShows = [&] {
    const glm::ivec3 color = At(kRed);
    return color.r > color.g + 100 && color.r > color.b + 100;
  };
  EXPECT_FALSE(redShows()) << "the held cover jumped open";
  for (int frame = 0; frame < 20; ++frame) draw();
  EXPECT_TRUE(redShows()) << "the held cover did not catch up";
}

TEST(FrameRendererBarTest, LeavesOutWhatABarAcrossTheViewHides) {
  StrictLog log;
  std::string subject = kRoomUnderBar;
  subject.replace(subject.find("%s"), 2, kRoom);
  Stage stage{{.size = Size(kSide)}, subject};
  stage.GetCamera().background = kBlack;
  Object& room = stage.Add(Stage::kSubject);
  // The second of two frames, in which no shadow is drawn again.
  const auto draw = [&] {
    stage.GetDisplay().Draw(stage.GetWorld());
    return stage.GetDisplay().Draw(stage.GetWorld());
  };
  const DrawStats open = draw();
  room.Find("Bars/Bar")->SetActive(true);
  const DrawStats barred = draw();
  EXPECT_LT(barred.triangles, open.triangles);
  room.Find("Red")->SetActive(false);
  EXPECT_LT(draw().triangles, barred.triangles) << "the red cube, below the bar, was drawn";
}

// A picture first seen from afar is kept without the detail that it cannot show there; come near, the view
// shows all of it: at once after a cut, and once it rests if it glides near.
TEST(FrameRendererPictureTest, APictureFirstSeenFromAfarShowsItsFinestDetailUpClose) {
  constexpr int kStripes = 64;
  StrictLog log;
  const TemporaryFolder assets;
  Bitmap stripes = Bitmap::Blank(Size(kStripes));
  for (int y = 0; y < kStripes; ++y) {
    for (int x = 0; x < kStripes; ++x) {
      uint8_t* pixel = stripes.At(x, y);
      pixel[0] = pixel[1] = pixel[2] = x % 2 == 0 ? 255 : 0;
      pixel[3] = 255;
    }
  }
  std::filesystem::create_directories(assets.Path() / "pictures");
  SavePng(stripes, assets.Path() / "pictures" / "stripes.png");
  for (const bool glides : {false, true}) {
    SCOPED_TRACE(glides ? "gliding near" : "after a cut");
    Stage stage{{.assets = assets.Path(), .size = Size(kSide)}, R"({
      name = "Panel", pos = { 0, 0, 60 },
      shape = { kind = "panel", size = { 1, 1 } }, material = { color = "#FFFFFF", picture = "stripes" } })"};
    stage.Add(Stage::kSubject);
    Object& eye = stage.GetCamera().Self();
    const auto contrast = [&] {
      const Bitmap shot = stage.Shot();
      std::vector<int> row;
      for (int x = kSide / 2 - 4; x < kSide / 2 + 4; ++x) row.push_back(shot.At(x, kSide / 2)[0]);
      const auto [least, most] = std::ranges::minmax(row);
      return most - least;
    };
    contrast();
    EXPECT_LT(contrast(), 100) << "the stripes should blend into grey from afar";
    if (glides) {
      // The first frame of a move is that of a cut; the next is the first of a glide, which does not wait.
      eye.SetLocalPosition({0, 0, 0.01f});
      EXPECT_LT(contrast(), 100);
      stage.GetWorld().RunFrame(World::kFixedStep);
      eye.SetLocalPosition({0, 0, 59.4f});
      EXPECT_LT(contrast(), 100) << "the glide should not wait for the picture to be read again";
    } else {
      eye.SetLocalPosition({0, 0, 59.4f});
    }
    EXPECT_GT(contrast(), 100) << "the stripes are blurred up close";
  }
}

}  // namespace
}  // namespace tarnwick
