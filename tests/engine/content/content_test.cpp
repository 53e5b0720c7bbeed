/*
 * Loads small Lua scenes through TestScene and checks both outcomes: what a sound description is
 * built into, and how a faulty one is refused. The first test reads the merged model and the
 * object tree after Load; the second expects Load to throw a ContentError whose text contains the
 * given words.
 */
#include <gmock/gmock.h>

#include "engine/scene/renderer.h"
#include "support/test_scene.h"

namespace tarnwick {
namespace {

TEST(Content, MergesNamelessShapesIntoTheNearestObject) {
  TestScene scene(R"(
    local cube = { shape = { kind = "box", size = 1 }, material = {} }
    return { Scene = { { name = "Chest", cube, false,
      { pos = { 0, 2, 0 }, rot = { 0, 90, 0 }, cube, { name = "Lid", pos = { 0, 0, 1 }, cube } } } } })");
  scene.Load();
  const Model& chest = *scene["Chest"].Get<Renderer>()->GetModel();
  // The cube of Chest and the one in the nameless group make 2 pieces; Lid has a name, so its cube
  // stays out. The group's cube is centred at y = 2, so its top is at 2.5. The group's turn of 90
  // degrees swings Lid's z of 1 onto x, which gives (1, 2, 0).
  EXPECT_EQ(chest.pieces.size(), 2u);
  EXPECT_NEAR(chest.bounds.max.y, 2.5f, 1e-5f);
  EXPECT_LT(glm::distance(scene["Chest/Lid"].LocalPosition(), {1, 2, 0}), 1e-5f);
}

TEST(Content, AFaultStopsTheLoadAndSaysWhereItIs) {
  const std::pair<std::string, std::string> cases[] = {
      {"C.Gramophone{}", "test.lua: Scene/Box: unknown component \"Gramophone\""},
      {"C.Camera{ zoom = 2 }", "test.lua: Scene/Box: Camera: unknown setting \"zoom\""},
      {"C.Camera{ depth = 0.5 }", "Scene/Box: Camera: depth: expected a whole number"},
      {"C.Renderer{ color = '#12345G' }", "Scene/Box: Renderer: color: \"#12345G\" is not a colour"},
      {"{ position = 1 }", "test.lua: Scene/Box: unknown field \"position\""},
      {"{ shape = { kind = 'blob' } }", "test.lua: Scene/Box: shape"},
      {"pos = { 0, 0 / 0, 0 }", "pos: a number is not finite"},
      {"io.open('/etc/passwd')", "test.lua:1: unknown name io"},
      {"os.execute('true')", "unknown name os"},
      {"load('return 1')", "unknown name load"},
      {"require '../outside'", "there is no module ../outside"},
  };
  for (const auto& [lua, message] : cases) {
    TestScene scene("return { Scene = { { name = 'Box', " + lua + " } } }");
    EXPECT_THAT([&] { scene.Load(); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
    // A load that throws must leave no object under the root.
    EXPECT_THAT(scene.world.Root().Children(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace tarnwick
