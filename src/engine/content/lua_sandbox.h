#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/content/value.h"

struct lua_State;

namespace tarnwick {

/// A Lua file of the content.
struct LuaModule {
  std::string file;  ///< As errors name it: "scene/floor4/hall.lua".
  std::string source;
};

/// By the name that `require` takes: "scene.floor4.hall". A folder's init.lua goes by the folder's name.
using LuaModules = std::map<std::string, LuaModule, std::less<>>;

/// Runs content files as a data language: no files, processes, clock, random numbers or globals.
class LuaSandbox {
 public:
  /// The modules must outlive the sandbox.
  explicit LuaSandbox(const LuaModules& modules);

  /// Runs a module unless it has run, and gives one field of the table that it returns, or nil.
  /// Throws ContentError.
  Value Run(const std::string& module, const char* field);

 private:
  std::unique_ptr<lua_State, void (*)(lua_State*)> m_State;
};

}  // namespace tarnwick
