/*
 * Lets the templates of unchanged sources be loaded without running Lua. PackTemplates makes the
 * file's contents, whose name comes from a hash of all sources, and WithPackedTemplates looks for
 * that name and swaps the results in. A changed source gives another name, so an old file is
 * simply not found.
 */
#include "engine/content/packed_templates.h"

#include <fmt/core.h>

#include "engine/base/hash.h"
#include "engine/content/lua_files.h"
#include "engine/content/value_packing.h"

namespace tarnwick {
namespace {

/// Raise it when the packing or the sandbox changes.
constexpr int kPackVersion = 1;

}  // namespace

bool MayHoldTemplates(std::string_view module) {
  return !module.starts_with("art.") && !module.starts_with("lib.");
}

uint64_t HashOf(const LuaModules& modules) {
  Hasher hasher = Hasher().Add(kPackVersion);
  for (const auto& [name, module] : modules) hasher.AddBytes(name).AddBytes(module.source);
  return hasher.Result();
}

std::string PackedTemplatesFile(const LuaModules& modules) {
  return fmt::format("templates/{:016x}.pack", HashOf(modules));
}

std::string PackTemplates(const LuaModules& modules) {
  LuaSandbox sandbox(modules);
  std::vector<Value::Field> byModule;
  for (const auto& module : modules) {
    if (!MayHoldTemplates(module.first)) continue;
    const Value templates =
        Within(module.second.file, [&] { return sandbox.Run(module.first, "templates"); });
    // Each module is packed into a text of its own inside the outer table, so that it can later be
    // unpacked alone.
    byModule.emplace_back(module.first, Pack(templates));
  }
  return Pack({{}, std::move(byModule)});
}

LuaModules WithPackedTemplates(LuaModules modules, const std::filesystem::path& assets) {
  // The name must be worked out before any source is replaced.
  const std::filesystem::path file = assets / PackedTemplatesFile(modules);
  if (!std::filesystem::exists(file)) return modules;
  const Value byModule = Within(file.string(), [&] { return Unpack(ReadContentFile(file)); });
  // Modules that were not packed, such as those under "lib", keep their Lua source.
  for (const auto& [name, packed] : byModule.Fields()) modules[name].source = packed.AsText();
  return modules;
}

}  // namespace tarnwick
