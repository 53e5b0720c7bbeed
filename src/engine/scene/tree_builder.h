#pragma once

#include <vector>

#include "engine/content/content_library.h"
#include "engine/scene/component_registry.h"

namespace tarnwick {

/// Builds one copy of a template and gives it its settings. No hook runs.
class TreeBuilder {
 public:
  explicit TreeBuilder(const ComponentRegistry& classes) : m_Classes(classes) {}

  /// Throws ContentError, which names the file and the object's path; nothing of the copy is left then.
  Object& Build(const ContentLibrary::Entry& source, Object& parent);

  /// What the copy's settings name, for the content check.
  const std::vector<AssetUse>& Assets() const { return m_Assets; }

 private:
  struct Unconfigured {
    Component* component;
    const Value* settings;
  };

  void Fill(Object& object, const Blueprint& blueprint);
  void AddComponents(Object& object, const Blueprint& blueprint);
  void Configure(const Unconfigured& pending);

  const ComponentRegistry& m_Classes;
  std::vector<Unconfigured> m_Unconfigured;
  std::vector<AssetUse> m_Assets;
};

}  // namespace tarnwick
