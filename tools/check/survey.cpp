/*
 * Builds the templates into one shared world and keeps, beside each root, the descriptions of its
 * components and the assets it names. The constructor does all the building, so the rules find a
 * finished list and add their findings through Report. A template that fails with ContentError
 * leaves a line among the faults, and the others are still built.
 */
#include "check/survey.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/content/lua_files.h"
#include "engine/scene/tree_builder.h"

namespace tarnwick::check {
namespace {

// Other templates refer to its tagged objects, so it is built before them.
constexpr std::string_view kMainScene = "ManagerScene";

void DescribeTree(const Object& object, BuiltTemplate& built) {
  for (const auto& component : object.Components()) {
    // The reference holds only until the next emplace_back, which may move the list, so the
    // description is filled and its assets copied before the walk goes on.
    Description& description = built.components.emplace_back(*component).description;
    component->Describe(description);
    built.assets.insert(built.assets.end(), description.assets.begin(), description.assets.end());
  }
  for (const auto& child : object.OwnedChildren()) DescribeTree(*child, built);
}

}  // namespace

Survey::Survey(const Launch& launch, Services& services, const ComponentRegistry& classes)
    : m_Launch(launch), m_Content(ReadLuaFiles(launch.content)), m_World(services, m_Content, classes) {
  // The first pass builds only kMainScene, the second everything else.
  for (bool mainScene : {true, false})
    for (const auto& [name, entry] : m_Content.All())
      if ((name == kMainScene) == mainScene) Build(name, entry, classes);
}

void Survey::Build(const std::string& name, const ContentLibrary::Entry& entry,
                   const ComponentRegistry& classes) {
  try {
    TreeBuilder builder(classes);
    Object& root = builder.Build(entry, m_World.Root());
    m_Templates.push_back({name, entry.file, root, {}, builder.Assets()});
    DescribeTree(root, m_Templates.back());
  } catch (const ContentError& error) {
    m_Faults.emplace_back(error.what());
  }
}

void Survey::Report(std::string_view place, std::string_view fault) {
  std::string line = fmt::format("{}: {}", place, fault);
  // A line that is already there is dropped, so repeated findings keep the position of the first.
  if (std::ranges::find(m_Faults, line) == m_Faults.end()) m_Faults.push_back(std::move(line));
}

void Survey::Report(const BuiltTemplate& built, const Component& component, std::string_view fault) {
  Report(fmt::format("{}: {}: {}", built.file, component.Self().Path(), ClassName(typeid(component))), fault);
}

}  // namespace tarnwick::check
