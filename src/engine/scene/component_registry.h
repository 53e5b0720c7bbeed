#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace tarnwick {

/// The component classes that the content may name, each under its own class name.
class ComponentRegistry {
 public:
  template <class... Classes>
  void Add() {
    (m_Makers.emplace(ClassName(typeid(Classes)), &MakeOne<Classes>), ...);
  }

  /// For tools that only look at the content: classes that were not added are left out, not refused.
  void SkipUnknown() { m_SkipsUnknown = true; }

  /// Throws ContentError for an unknown class, or gives null if those are skipped.
  std::unique_ptr<Component> Make(const std::string& className) const {
    if (const auto found = m_Makers.find(className); found != m_Makers.end()) return found->second();
    if (m_SkipsUnknown) return nullptr;
    throw ContentError("unknown component \"" + className + "\"");
  }

 private:
  template <class T>
  static std::unique_ptr<Component> MakeOne() {
    return std::make_unique<T>();
  }

  std::map<std::string, std::unique_ptr<Component> (*)()> m_Makers;
  bool m_SkipsUnknown = false;
};

}  // namespace tarnwick
