/*
 * Builds the content from the launch's folders and starts the world on its loading scene.
 */
#include "app/game.h"

#include "engine/content/lua_files.h"
#include "engine/content/packed_templates.h"

namespace tarnwick {
namespace {

LuaModules ReadContent(const Launch& launch) {
  LuaModules modules = ReadLuaFiles(launch.content);
  if (launch.debug) modules["debug_mode"].source = "return { on = true }";
  return WithPackedTemplates(std::move(modules), launch.assets);
}

}  // namespace

// m_World is built from the members declared above it in the class, so the content is complete
// before the body asks for a scene.
Game::Game(const Services& services, const Launch& launch)
    : m_Services(services), m_Content(ReadContent(launch)) {
  m_World.Scenes().Load({"LoadingScene"});
}

}  // namespace tarnwick
