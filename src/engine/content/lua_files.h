#pragma once

#include <filesystem>

#include "engine/content/lua_sandbox.h"

namespace tarnwick {

/// Reads every Lua file below a folder. Throws ContentError if there is no such folder.
LuaModules ReadLuaFiles(const std::filesystem::path& folder);

/// Throws ContentError.
std::string ReadContentFile(const std::filesystem::path& file);

}  // namespace tarnwick
