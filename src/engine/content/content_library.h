#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/blueprint.h"
#include "engine/content/lua_sandbox.h"

namespace tarnwick {

/// All templates by name. A module adds some by returning `{ templates = { Name = node } }`.
///
/// Modules run in the order of their names, and only as far as is needed, so the first scene can show while
/// the others load. Those under "art" are the cooker's, and those under "lib" run only when required.
/// Whatever loads throws ContentError.
class ContentLibrary {
 public:
  struct Entry {
    std::string file;
    Blueprint root;
  };
  using Entries = std::map<std::string, Entry, std::less<>>;

  explicit ContentLibrary(LuaModules modules);
  ContentLibrary(const ContentLibrary&) = delete;
  ContentLibrary& operator=(const ContentLibrary&) = delete;

  /// Null if there is no such template.
  const Entry* Find(std::string_view name);
  const Entries& All();

  /// Runs one more module; false if none was left.
  bool LoadNext();
  /// The share of the modules that has run, 0 to 1.
  float Progress() const;
  size_t ModuleCount() const { return m_ModuleCount; }

 private:
  void AddTemplates(LuaSandbox& sandbox, const std::string& module);

  LuaModules m_Modules;
  std::optional<LuaSandbox> m_Sandbox;
  std::deque<std::string> m_Waiting;
  size_t m_ModuleCount = 0;
  Entries m_Entries;
};

}  // namespace tarnwick
