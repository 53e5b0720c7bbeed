#pragma once

#include <filesystem>

#include "engine/content/lua_sandbox.h"

namespace tarnwick {

// Running the content takes a second, so the cooker does it ahead and packs the templates that come of it.

/// Modules under "art" are the cooker's, and those under "lib" run only when required.
bool MayHoldTemplates(std::string_view module);

/// A hash of all sources.
uint64_t HashOf(const LuaModules& modules);
/// Where below the assets the templates of just these sources lie.
std::string PackedTemplatesFile(const LuaModules& modules);
/// Runs the modules, and gives the contents of that file. Throws ContentError.
std::string PackTemplates(const LuaModules& modules);

/// Puts each module's packed templates in the place of its source, if the assets have them.
LuaModules WithPackedTemplates(LuaModules modules, const std::filesystem::path& assets);

}  // namespace tarnwick
