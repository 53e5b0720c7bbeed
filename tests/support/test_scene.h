#pragma once

#include <functional>
#include <string_view>

#include "engine/content/content_library.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"
#include "support/fake_services.h"
#include "support/strict_log.h"

namespace tarnwick {

/// A world on fake services, with a scene that the test writes in Lua. A logged error fails the test.
///
/// The Lua text returns a table of templates, among them "Scene". It may `require` the game's content, and
/// finds `C` (lib.component) ready.
class TestScene {
 public:
  static constexpr float kFrame = 1.0f / 60;

  /// Knows the engine's components; add others to `classes` before Load. `standIns` take the place of
  /// the game's modules of those names.
  explicit TestScene(std::string_view lua, LuaModules standIns = {});

  /// Builds "Scene", which runs the creation hooks but no frame.
  void Load() { world.Scenes().Load({"Scene"}); }
  void RunFrames(int count = 1);
  void Run(float seconds);
  /// Runs until nothing is under way; fails the test after two minutes of game time.
  void Settle();

  /// By its path below the scene's root.
  Object& operator[](std::string_view path) { return *world.Root().Find("Scene")->Find(path); }

  StrictLog log;
  FakeServices fakes;
  Services services = fakes.Get();
  ComponentRegistry classes;
  ContentLibrary content;
  World world{services, content, classes};
};

/// The Lua files of the game's content.
const LuaModules& GameModules();

}  // namespace tarnwick
