#pragma once

#include <string>
#include <vector>

#include "app/launch.h"
#include "engine/content/content_library.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"

namespace tarnwick::check {

/// One screen of each band.
inline constexpr Size kBandScreens[] = {{540, 960}, {600, 800},  {574, 826},
                                        {560, 840}, {540, 1170}, {540, 1080}};

/// A component of a built template, with what it says of itself now that it has its settings.
struct DescribedComponent {
  Component& component;
  Description description;
};

/// One copy of a template.
struct BuiltTemplate {
  std::string name;
  std::string file;
  Object& root;
  std::vector<DescribedComponent> components;
  std::vector<AssetUse> assets;  ///< Those that its settings and its components' code name.
};

/// One copy of every template, side by side in one world in which no hook has run; and the faults found in
/// them.
class Survey {
 public:
  /// A template that cannot be built is a fault. Throws ContentError if the content does not load at all.
  Survey(const Launch& launch, Services& services, const ComponentRegistry& classes);

  const Launch& GetLaunch() const { return m_Launch; }
  World& GetWorld() { return m_World; }
  const std::vector<BuiltTemplate>& Templates() const { return m_Templates; }

  void Report(std::string_view place, std::string_view fault);
  void Report(const BuiltTemplate& built, const Component& component, std::string_view fault);
  const std::vector<std::string>& Faults() const { return m_Faults; }

 private:
  void Build(const std::string& name, const ContentLibrary::Entry& entry, const ComponentRegistry& classes);

  Launch m_Launch;
  ContentLibrary m_Content;
  World m_World;
  std::vector<BuiltTemplate> m_Templates;
  std::vector<std::string> m_Faults;
};

}  // namespace tarnwick::check
