/*
 * Collects the Lua files below a folder into modules, each with its source and its path relative
 * to that folder, so neither names nor error messages depend on where the folder lies.
 */
#include "engine/content/lua_files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tarnwick {
namespace fs = std::filesystem;
namespace {

// "scene/hall.lua" becomes "scene.hall", and "scene/floor4/init.lua" becomes "scene.floor4".
std::string ModuleName(fs::path file) {
  std::string name = (file.filename() == "init.lua" ? file.parent_path() : file.replace_extension()).string();
  std::ranges::replace(name, '/', '.');
  return name;
}

}  // namespace

std::string ReadContentFile(const fs::path& file) {
  std::ifstream in(file);
  // Failing here keeps an unreadable file from passing as an empty module.
  if (!in) throw ContentError(file.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

LuaModules ReadLuaFiles(const fs::path& folder) {
  if (!fs::is_directory(folder)) throw ContentError(folder.string() + ": there is no such content folder");
  LuaModules modules;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const fs::path& path = entry.path();
    if (path.extension() != ".lua") continue;
    const fs::path file = path.lexically_relative(folder);
    modules[ModuleName(file)] = {file.string(), ReadContentFile(path)};
  }
  return modules;
}

}  // namespace tarnwick
