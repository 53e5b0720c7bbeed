/*
 * Builds the scene that the interface tests run in and carries out their taps and messages. The
 * preamble, the test's own Lua and the scene are joined in that order into one chunk, so a test
 * can alter tables before the scene uses them. The constructor registers the components but loads
 * nothing. Loading waits for Boot, which leaves a test time to add classes and prepare the
 * services.
 */
#include "interface_fixture.h"

#include "core/components.h"
#include "devtools/components.h"
#include "engine/canvas/image.h"
#include "ui/components.h"
#include "ui/hints/floor_sprites.h"

namespace tarnwick {
namespace {

std::vector<std::string> g_Heard;

// The locals addresses and consent refer to the very tables inside ui.controllers, so a field set
// through them reaches the scene below. The server tests measure store versions against the 123
// given here.
constexpr std::string_view kPreamble = R"lua(
  local camera, ui = require "lib.camera", require "ui"
  local addresses, consent, templates = ui.controllers[1][2], ui.controllers[3], {}
  local application = C.ApplicationController { setVersionNo = 123, setBuildNo = 45 }
)lua";

// Tests rely on these heights: row 1 at 50 is the view of the room at the start, and row 999 at 60
// that of the clear screen.
constexpr std::string_view kScene = R"lua(
  local function stand_in(tag, hears, ...) return { name = tag, tag = tag, C.StandIn { hears = hears }, ... } end
  local function row(number, height) return camera.row(number, camera.view { from = { 0, height, 0 }, yaw = 0 }) end
  local function door(name) return { name = name, tag = "Hiraki3", C.StandIn { hears = { "OpenStateHiraki", "RestoreStateHiraki" } } } end
  templates.Scene = {
    { name = "Camera", tag = "MainCamera", C.Camera {}, C.AspectCamera {} },
    { tag = "PosData", C.PosData { m_CameraPosData = { sheets = { { list = {
      row(1, 50), row(999, 60), row(100, 25.23), row(280, 35.04), row(700, 0.4), row(900, -5),
    } } } } } },
    { tag = "ApplicationController", application },
    require("scene.sound").mixer,
    stand_in("PanelWall", { "ClearScreen", "DispScreen", "UnDispScreen", "DispMoveButton", "UnDispMoveButton" },
      { name = "PanelWallCanvas", { name = "Screen", { name = "Unit", tag = "UnitShikake" }, { name = "Area" } } }),
    stand_in("ItemController", { "InitItemProc", "SetActiveItemSlot" }, { name = "ItemCameraGrp" }),
    stand_in("GameController", { "UnDispKurayami", "StopMusic", "GameStart", "MoveGameClear" }, {
      { name = "KurayamiCameraGrp", { name = "KurayamiCanvas", { name = "KurayamiSpotImage1" }, { name = "KurayamiSpotImage2" } } },
    }, C.AudioSource {}, table.unpack(ui.game_controller)),
    stand_in("RoomController", { "InitRoom", "SetClearObject" }, {
      { name = "ShikakeObj", { name = "ShikakeDaiza", C.StandIn { hears = { "FlyNezumiKunForClearScreen", "Pose", "Unpose" } } } },
      door "LeftDoor", door "RightDoor",
      { name = "Lamp", pos = { 1, 25.23, 10 } },
    }),
    ui.canvas, ui.controllers,
  }
  return templates
)lua";

/// Leaves out the building with its screens and its own hints, and the inventory bar.
LuaModules EmptiedModules() {
  LuaModules emptied;
  for (const auto& [name, module] : GameModules()) {
    const bool kept = name.starts_with("ui") || name.starts_with("lib.") || name == "scene.sound";
    // Keeps the module's file name but yields an empty table, so that a require of it still
    // succeeds.
    if (!kept) emptied[name] = {module.file, "return {}"};
  }
  // The name passes the filter above, so this module is replaced separately, by an empty bar.
  emptied["ui.inventory"].source = R"(return { bar = require("lib.canvas").group { name = "ItemObj" } })";
  return emptied;
}

}  // namespace

/// Notes the messages that it hears.
class StandIn : public Component, public FloorSprites {
 public:
  StandIn() { m_FloorSprite = {{{"4F"}, {"3F"}, {"2F"}, {"1F"}, {"B1F"}}}; }

  void Describe(Description& d) override {
    // Has to come before the loop, which registers a message for each name that this setting has
    // read.
    d.Setting("hears", m_Hears);
    for (const std::string& name : m_Hears) d.Message(name, [name] { g_Heard.push_back(name); });
  }

 private:
  std::vector<std::string> m_Hears;
};

InterfaceTest::InterfaceTest(std::string_view lua)
    : scene(std::string(kPreamble).append(lua).append(kScene), EmptiedModules()) {
  AddCoreComponents(scene.classes);
  AddDevtoolsComponents(scene.classes);
  AddUiComponents(scene.classes);
  scene.classes.Add<StandIn>();
  g_Heard.clear();
}

void InterfaceTest::Boot() {
  scene.Load();
  scene.Settle();
}

void InterfaceTest::BootIntoGame() {
  Boot();
  Press(Title("TitleButtonObj/StartButton"));
  TakeMessages();
}

Object& InterfaceTest::Board(std::string_view path) {
  // The last child is the topmost board. With none open the index would wrap around, so a board
  // must be there.
  return *UI("PanelCanvas").Children().at(BoardCount() - 1)->Find(path);
}

std::string InterfaceTest::PictureOf(const Object& object) const {
  return object.Get<Image>()->GetPicture().name;
}

void InterfaceTest::Press(const Object& button) {
  Tap(button);
  scene.Settle();
}

void InterfaceTest::TellHub(std::string_view message, const std::any& argument) {
  scene.world.FindWithTag("UIController")->Send(message, argument);
}

InterfaceTest::Messages InterfaceTest::TakeMessages() { return std::exchange(g_Heard, {}); }

}  // namespace tarnwick
