/*
 * Walks the blueprints of the matching screens, collects their units and instantiates each with
 * one inactive object as its holder, so that a solved row can show itself in the room. The holder
 * is destroyed at the end.
 */
#include "units/shown_in_room.h"

#include <algorithm>

#include "engine/content/content_library.h"
#include "units/row_unit.h"

namespace tarnwick {
namespace {

constexpr std::string_view kUnitClass = "UnitShikake";

bool IsUnit(const Blueprint& node) {
  return std::ranges::any_of(node.components, [](const Value& component) {
    return component["class"].AsText().starts_with(kUnitClass);
  });
}

void CollectUnits(const Blueprint& node, std::vector<const Blueprint*>& units) {
  // The search stops at a unit, so one nested below another is not collected on its own.
  if (IsUnit(node)) return units.push_back(&node);
  for (const Blueprint& child : node.children) CollectUnits(child, units);
}

}  // namespace

void ShowUnitsInRoom(World& world, std::string_view screens) {
  Object& aside = world.CreateObject("UnitsShownInRoom");
  aside.SetActive(false);
  for (const auto& [name, entry] : world.Content().All()) {
    if (!name.starts_with(screens)) continue;
    std::vector<const Blueprint*> units;
    CollectUnits(entry.root, units);
    for (const Blueprint* unit : units) {
      const Ref<Object> copy = world.Instantiate(Template{name}, *unit, aside);
      if (auto* row = copy ? copy->TryGet<RowUnit>() : nullptr) row->ShowSolvedInRoom();
    }
  }
  aside.Destroy();
}

}  // namespace tarnwick
