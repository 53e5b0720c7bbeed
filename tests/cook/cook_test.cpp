/*
 * Cooks a tiny content folder into assets and checks both how much work was done and what came
 * out. Work counts what a run had to make, so a run after no change has to equal Work{}. Most
 * checks therefore depend on the order of edits and Cook calls within a test. The remaining ones
 * read the cooked pictures and the baked light back from the assets folder.
 */
#include "cook/cook.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/png.h"
#include "render/baked_light.h"
#include "stage/stage.h"
#include "support/write_file.h"

namespace tarnwick::cook {
namespace {

// Floor, Table and Tray stand around the first area, and FarFloor alone in the one centred 20
// further on. Only Tray is movable. The heights of Table and Tray come from edits.lua, so a test
// can change one box without touching the text of this module, and the cook has to notice it
// through the require.
constexpr const char* kBuilding = R"(
  local edits = require 'edits'
  local function box(name, pos, size, fixed)
    return { name = name, pos = pos, { class = 'Renderer', fixed = fixed }, material = { color = '#FFFFFF' },
             shape = { kind = 'box', size = size, cell = 0.5 } }
  end
  local function area(x) return { { class = 'Area', center = { x, 0, 0 }, size = 10 } } end
  return { room = {
    area(0), area(20), box('FarFloor', { 20, -0.5, 0 }, { 4, 1, 4 }, true),
    box('Floor', { 0, -0.5, 0 }, { 8, 1, 4 }, true),
    box('Table', { -2, 0.5, 0 }, { 2, edits.table or 0.2, 2 }, true),
    box('Tray', { 2, 0.5, 0 }, { 2, edits.tray or 0.2, 2 }, false),
  } })";

// The path covers the whole 4 by 4 square, so a corner pixel already has the colour.
std::string Square(const char* color) {
  return fmt::format(
      "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'><path d='M0 0H4V4H0z' fill='{}'/></svg>",
      color);
}

class CookTest : public testing::Test {
 protected:
  // Gives two pictures, one from a file and one drawn inside a module. The long brackets keep the
  // quotes of the drawing from ending the Lua string.
  CookTest() {
    Write("scene/building.lua", kBuilding);
    Write("edits.lua", "return {}");
    Write("art/ui/file.svg", Square("red"));
    Write("art/module.lua", "return { pictures = { drawn = [[" + Square("blue") + "]] } }");
  }

  void Write(const char* file, const std::string& text) { WriteFile(m_Folders.content / file, text); }
  Work Cook() { return CookAssets(m_Folders); }
  // Takes the name without extension, and gives nothing if there is no such picture.
  std::optional<Bitmap> Picture(const std::string& name) {
    return LoadPng(m_Folders.assets / "pictures" / (name + ".png"));
  }

  TemporaryFolder m_Folder;
  Folders m_Folders{m_Folder.Path() / "content", m_Folder.Path() / "assets"};
};

TEST_F(CookTest, CooksOnlyWhatChanged) {
  // The two pictures are ui/file and drawn, and the four bakes are the four boxes.
  EXPECT_EQ(Cook(), (Work{.pictures = 2, .bakes = 4}));
  EXPECT_EQ(Cook(), Work{});

  Write("edits.lua", "return { tray = 0.3 }");
  EXPECT_EQ(Cook(), Work{.bakes = 1}) << "a movable thing bakes nothing else";
  // Table throws its shadow on its neighbours, so Floor, Table and Tray are baked again, while
  // FarFloor in the other area is not.
  Write("edits.lua", "return { tray = 0.3, table = 0.3 }");
  EXPECT_EQ(Cook(), Work{.bakes = 3}) << "scenery bakes its own area";

  Write("art/ui/file.svg", Square("lime"));
  // Without its drawing in the module the cooked picture has to go as well, and that removal does
  // not count as work.
  Write("art/module.lua", "return {}");
  EXPECT_EQ(Cook(), Work{.pictures = 1});
  const std::optional<Bitmap> file = Picture("ui/file");
  // FAIL returns from the test, so the optional is read below only if it holds a picture.
  if (!file) FAIL() << "ui/file was not cooked";
  // Channel 1 is green. The earlier red has none of it and lime has 255, so this is the new
  // drawing.
  EXPECT_EQ(file->At(0, 0)[1], 255);
  EXPECT_FALSE(Picture("drawn"));
}

TEST_F(CookTest, ACacheSparesAnotherCheckoutTheWork) {
  m_Folders.cache = m_Folder.Path() / "cache";
  Cook();
  // The new assets folder starts out empty, so what is found there afterwards came from the cache
  // that the first run filled.
  m_Folders.assets = m_Folder.Path() / "other assets";
  EXPECT_EQ(Cook(), Work{});
  EXPECT_TRUE(Picture("drawn"));
}

TEST_F(CookTest, SceneryLeavesAShadowAndMovableThingsDoNot) {
  Cook();
  Stage stage({.content = m_Folders.content, .assets = m_Folders.assets});
  const auto& objects = stage.GetWorld().Content().Find(Stage::kSubject.name)->root.children;
  const Model& floor = *std::ranges::find(objects, "Floor", &Blueprint::name)->model;
  const std::vector<Vertex> vertices = floor.pieces[0].shape->BuildMesh().vertices;
  // Light belongs to a vertex by its index, so the mesh built here must have the same number and
  // order of vertices as the baked one.
  const std::vector<BakedLight> light = LoadBakedLight(m_Folders.assets, floor);
  ASSERT_EQ(light.size(), vertices.size());
  // Gives the openness of the vertex nearest to the point. Points are relative to the floor's
  // centre at y = -0.5, so y = 0.5 is its upper face; x = -2 lies under Table and x = 2 under
  // Tray.
  const auto opennessAt = [&](Vec3 point) {
    const auto distance = [&](const Vertex& vertex) { return glm::distance(vertex.position, point); };
    return light[std::ranges::min_element(vertices, {}, distance) - vertices.begin()].openness;
  };
  EXPECT_LT(opennessAt({-2, 0.5f, 0}), 0.4f);
  EXPECT_GT(opennessAt({2, 0.5f, 0}), 0.95f);
}

TEST_F(CookTest, APortraitFillsItsPictureAndHasNoBackground) {
  // The profile spins into two cones set base to base, a diamond from the side. Its widest row is
  // the middle one, so row 32 is opaque nearly from edge to edge while the corners stay clear.
  Write("item.lua", R"(return { templates = { Top = {
    { class = 'Portrait', picture = 'items/1', size = 64 },
    shape = { kind = 'lathe', profile = { { 0, 0 }, { 1, 1 }, { 0, 2 } } }, material = { color = '#FF0000' },
  } } })");
  // Compares the portraits alone, as this first run cooks the fixture's pictures and boxes too.
  EXPECT_EQ(Cook().portraits, 1);
  EXPECT_EQ(Cook(), Work{});
  const Bitmap portrait = Picture("items/1").value();
  ASSERT_EQ(portrait.size, Size(64));
  EXPECT_EQ(portrait.At(1, 1)[3], 0);
  for (const int x : {12, 32, 52}) EXPECT_EQ(portrait.At(x, 32)[3], 255) << x;
}

}  // namespace
}  // namespace tarnwick::cook
