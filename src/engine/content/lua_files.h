#pragma once

#include <filesystem>

#include "engine/content/lua_sandbox.h"

namespace tarnwick {

/// Reads every Lua file below a folder. Throws ContentError if there is no such folder.
LuaModules ReadLuaFiles(const std::filesystem::path& folder);

}  // namespace tarnwick
