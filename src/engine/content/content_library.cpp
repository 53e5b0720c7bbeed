/*
 * Loads templates on demand. The constructor queues the modules that may hold some, and Find, All
 * and outside callers drain the queue through LoadNext, which fills the entries. After the last
 * module the sandbox and the sources are released.
 */
#include "engine/content/content_library.h"

#include "engine/content/packed_templates.h"
#include "engine/content/value_packing.h"

namespace tarnwick {

// The sandbox gets the member, not the parameter, because it keeps pointing to the modules.
ContentLibrary::ContentLibrary(LuaModules modules) : m_Modules(std::move(modules)), m_Sandbox(m_Modules) {
  for (const auto& [name, module] : m_Modules) {
    if (MayHoldTemplates(name)) m_Waiting.push_back(name);
  }
  m_ModuleCount = m_Waiting.size();
}

// A name that does not exist loads every waiting module before this gives null. Entries found
// earlier stay where they are, as a map does not move them.
const ContentLibrary::Entry* ContentLibrary::Find(std::string_view name) {
  do {
    if (const auto found = m_Entries.find(name); found != m_Entries.end()) return &found->second;
  } while (LoadNext());
  return nullptr;
}

const ContentLibrary::Entries& ContentLibrary::All() {
  while (LoadNext()) continue;
  return m_Entries;
}

bool ContentLibrary::LoadNext() {
  // The sandbox lives as long as modules wait.
  if (m_Waiting.empty() || !m_Sandbox) return false;
  LuaSandbox& sandbox = *m_Sandbox;
  const std::string module = std::move(m_Waiting.front());
  // The module leaves the queue before it runs, so one that throws is not tried again.
  m_Waiting.pop_front();
  Within(m_Modules.at(module).file, [&] { AddTemplates(sandbox, module); });
  if (m_Waiting.empty()) {
    m_Sandbox.reset();
    m_Modules.clear();
  }
  return true;
}

float ContentLibrary::Progress() const {
  // With 3 of 4 modules waiting this gives 0.25. An empty queue is answered first, which avoids
  // dividing by zero.
  return m_Waiting.empty() ? 1 : 1 - static_cast<float>(m_Waiting.size()) / m_ModuleCount;
}

void ContentLibrary::AddTemplates(LuaSandbox& sandbox, const std::string& module) {
  const std::string& source = m_Modules.at(module).source;
  const Value templates = IsPacked(source) ? Unpack(source) : sandbox.Run(module, "templates");
  if (templates.IsNil()) return;
  for (const auto& [name, node] : templates.Fields()) {
    // "floor4/door" gives "door". Without a slash, npos + 1 wraps to 0 and the whole name is kept.
    const std::string lastWord = name.substr(name.rfind('/') + 1);
    const auto [entry, isNew] =
        m_Entries.try_emplace(name, m_Modules.at(module).file, ReadBlueprint(node, lastWord));
    if (!isNew) throw ContentError("the template \"" + name + "\" is also in " + entry->second.file);
  }
}

}  // namespace tarnwick
