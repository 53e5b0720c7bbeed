/*
 * Checks the needs that components state: a starting object, a path from it and, optionally, a
 * message that the object found there must answer. The start is the component's own object or, if
 * the need has a tag, the objects with that tag. One start that meets the need is enough.
 */
#include <fmt/core.h>

#include <algorithm>

#include "check/rules.h"

namespace tarnwick::check {
namespace {

using Need = Description::ObjectNeed;

// Many screens use the same tag, and only one of them exists at a time: a template's own object counts first.
std::vector<Ref<Object>> StartingPoints(const Need& need, Object& self, const Object& root) {
  if (need.tag.empty()) return {self};
  const std::vector<Ref<Object>> tagged = self.GetWorld().FindAllWithTag(need.tag);
  std::vector<Ref<Object>> own = tagged;
  std::erase_if(own, [&](const Ref<Object>& object) { return !object->IsWithin(root); });
  // Without a tagged object of its own, a template may rely on one that another template brings,
  // such as the main scene.
  return own.empty() ? tagged : own;
}

std::optional<std::string> FaultFrom(Object& start, const Need& need) {
  const Ref<Object> target = start.TryFind(need.path);
  if (!target) return fmt::format("there is no \"{}\" below {}", need.path, start.Path());
  if (need.message.empty() || target->Answers(need.message)) return std::nullopt;
  return fmt::format("{} does not answer \"{}\"", target->Path(), need.message);
}

std::optional<std::string> FaultOf(const Need& need, const std::vector<Ref<Object>>& starts) {
  // Only a need with a tag can have no starts, since an untagged one starts from the component
  // itself.
  if (starts.empty()) return fmt::format("no object is tagged \"{}\"", need.tag);
  if (std::ranges::any_of(starts, [&](const Ref<Object>& start) { return !FaultFrom(*start, need); }))
    return std::nullopt;
  // All starts have failed, and the fault of the first stands for them.
  return FaultFrom(*starts.front(), need);
}

}  // namespace

void CheckWiring(Survey& survey) {
  for (const BuiltTemplate& built : survey.Templates())
    for (const auto& [component, description] : built.components)
      for (const Need& need : description.objects)
        if (const auto fault = FaultOf(need, StartingPoints(need, component.Self(), built.root)))
          survey.Report(built, component, *fault);
}

}  // namespace tarnwick::check
