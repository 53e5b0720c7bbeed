/*
 * Wraps a test's Lua text into a content module and drives the resulting world frame by frame.
 * Settle is the usual way to wait, and Run is for tests that depend on exact times.
 */
#include "support/test_scene.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/components.h"
#include "engine/content/lua_files.h"

namespace tarnwick {
namespace {

LuaModules WithTestModule(std::string_view lua, LuaModules modules) {
  modules.insert(GameModules().begin(), GameModules().end());
  // The name sorts first, so no other module runs unless the test needs it.
  modules["_test"] = {"test.lua", "local C = require 'lib.component' return { templates = (function() " +
                                      std::string(lua) + "\nend)() }"};
  return modules;
}

}  // namespace

const LuaModules& GameModules() {
  static const LuaModules modules = ReadLuaFiles(TARNWICK_SOURCE_CONTENT);
  return modules;
}

TestScene::TestScene(std::string_view lua, LuaModules standIns)
    : content(WithTestModule(lua, std::move(standIns))) {
  AddEngineComponents(classes);
}

void TestScene::RunFrames(int count) {
  for (int i = 0; i < count; ++i) world.RunFrame(kFrame);
}

// Rounds, because a quotient just under 18 would otherwise run 17 frames.
void TestScene::Run(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

// Runs at least one frame, even if the world is not busy yet.
void TestScene::Settle() {
  const double limit = world.Time() + 120;
  do {
    RunFrames();
  } while (world.IsBusy() && world.Time() < limit);
  EXPECT_FALSE(world.IsBusy()) << "the scene does not come to rest";
}

}  // namespace tarnwick
