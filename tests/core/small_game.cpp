/*
 * Builds a small playable scene from three pieces of Lua: a fixed opening, the part a test
 * supplies, and an ending that adds cameras and returns the templates. Boot registers the
 * component classes, fills the fake display and save store, then loads and settles the scene, and
 * Play goes on to tap the title button. Kill carries the committed save values over to the next
 * Boot through `disk`. Messages that reach the Listener gather in one global list, which TakeHeard
 * empties.
 */
#include "small_game.h"

#include "core/components.h"
#include "devtools/components.h"
#include "ui/components.h"
#include "ui/hints/floor_sprites.h"

namespace tarnwick {
namespace {

// Global because the scene creates the Listeners itself and the fixture holds no pointer to them.
std::vector<std::string> g_Heard;

// Joined with the test's Lua and kScene into one chunk, so these locals are visible in both. `at`
// lays areas of 90 on a grid of 100, five to a row: n = 7 gives x = 7 % 5 * 100 - 200 = 0 and y =
// 7 // 5 * 100 = 100.
constexpr std::string_view kPreamble = R"lua(
  local camera, canvas, tap = require "lib.camera", require "lib.canvas", require "lib.tap"
  local message, merge = require "lib.message", require("lib.tables").merge
  local screens, takeables, templates = { [220] = { left = 220 } }, {}, {}
  local room = { name = "Room", tag = "RoomController", C.Listener {}, { name = "ShikakeObj", { name = "ShikakeDaiza", C.Listener {} } } }
  local function at(n, options) return merge({ size = 90, pos = { n % 5 * 100 - 200, n // 5 * 100 } }, options) end
  local function area(n, class, on_tap, settings, ...) return canvas.button(at(n, { name = class, onTap = on_tap, C[class](settings), ... })) end
)lua";

// Each screen's camera stands as far to the right as its number says.
constexpr std::string_view kScene = R"lua(
  local function view(number) return camera.view { from = { number, 0, 0 }, yaw = 0 } end
  local cameras = { camera.row(1, view(1)), camera.row(999, view(999)) }
  for number, entry in pairs(screens) do
    entry.view = view(number)
    cameras[#cameras + 1] = camera.row(number, entry.view)
  end
  templates.Scene = require "scene.game_scene" { room = room, cameras = cameras, takeables = takeables }
  return merge(templates, require("lib.screen").set(screens).templates)
)lua";

LuaModules WithoutBuilding() {
  LuaModules emptied;
  for (const auto& [name, module] : GameModules()) {
    const bool kept =
        name == "scene.sound" || name == "scene.game_scene" ||
        !(name.starts_with("scene.") || name.starts_with("screens.") || name.starts_with("pages."));
    // The module stays under its name and returns an empty table, so a `require` of it still
    // succeeds.
    if (!kept) emptied[name] = {module.file, "return {}"};
  }
  return emptied;
}

}  // namespace

/// Stands in for the room, its gimmicks and puzzle units.
class Listener : public Component, public FloorSprites {
 public:
  void Describe(Description& d) override {
    for (const char* noted : {"A", "B", "C", "D", "MoveEnd"})
      d.Message(noted, [noted] { g_Heard.emplace_back(noted); });
    // These are accepted but not noted, so they never turn up in TakeHeard.
    for (const char* ignored :
         {"DispFloorGuide4F", "DispFloorGuide2F", "SetClearObject", "FlyNezumiKunForClearScreen"})
      d.Message(ignored, [] {});
    d.Message("InitRoom", [this] { SendTo("GetItemController", "InitGetItemController"); });
  }
};

void SmallGame::Boot(std::string_view lua) {
  m_Scene.emplace(std::string(kPreamble).append(lua).append(kScene), WithoutBuilding());
  AddCoreComponents(scene().classes);
  AddUiComponents(scene().classes);
  AddDevtoolsComponents(scene().classes);
  scene().classes.Add<Listener>();
  scene().fakes.display.size = screenSize;
  // Both maps start equal to the disk, so a Kill before any new commit hands the same values back.
  scene().fakes.saveStore.values = scene().fakes.saveStore.committed = disk.values;
  // Must come before Load, so that leftovers of an earlier Boot go but messages sent while loading
  // stay.
  g_Heard.clear();
  scene().Load();
  scene().Settle();
}

void SmallGame::Play(std::string_view lua) {
  Boot(lua);
  // Read after Boot, as the record is static and could still hold the state of an earlier game.
  const std::string button =
      GameRecord::saveGameOn == Const::SaveGame::DATA_ARI ? "LoadButton" : "StartButton";
  Press(UI("TitleUIObj/TitleUIDynamicCanvas/TitleButtonObj/" + button));
}

void SmallGame::Kill() {
  // Copied before the reset, which destroys the store along with the scene.
  disk.values = scene().fakes.saveStore.committed;
  m_Scene.reset();
}

Object& SmallGame::Area(std::string_view name) {
  return *Tagged("PanelWall").Find("PanelWallCanvas")->Children().at(0)->Find(name);
}

void SmallGame::Press(const Object& button) {
  Tap(button);
  scene().Settle();
}

void SmallGame::Tell(std::string_view tag, std::string_view message, const std::any& argument) {
  Tagged(tag).Send(message, argument);
  scene().Settle();
}

void SmallGame::Give(std::initializer_list<int> items) {
  // Tell settles the scene after every item, so each one has arrived before the next is sent.
  for (int itemNo : items) Tell("ItemController", "GetAgainItem", itemNo);
}

SmallGame::Texts SmallGame::TakeHeard() { return std::exchange(g_Heard, {}); }

}  // namespace tarnwick
