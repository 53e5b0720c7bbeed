/*
 * Turns references and choice words from the content into objects and indices, throwing
 * ContentError when nothing matches.
 */
#include "engine/scene/settings.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/world.h"

namespace tarnwick {

Object& SettingSource::Resolve(const std::string& reference) const {
  Ref<Object> start = self;
  std::string_view path = reference;
  if (path.starts_with('@')) {
    // For "@Lamp/Bulb" slash is 5, so the tag is "Lamp" and the path "Bulb". For "@Lamp" the path
    // becomes empty and yields the tagged object itself.
    const size_t slash = std::min(path.find('/'), path.size());
    start = self.GetWorld().TryFindWithTag(path.substr(1, slash - 1));
    path.remove_prefix(std::min(slash + 1, path.size()));
  }
  const Ref<Object> found = start ? start->TryFind(path) : nullptr;
  if (!found) throw ContentError("there is no object \"" + reference + "\"");
  return *found;
}

int ReadChoice(const Value& value, std::span<const std::string_view> names) {
  const auto index =
      value.IsNumber() ? value.AsInt() : std::ranges::find(names, value.AsText()) - names.begin();
  // A word that is not in the list gets the index names.size() and is refused here too.
  if (index < 0 || index >= std::ssize(names)) {
    throw ContentError(fmt::format("expected one of {}", fmt::join(names, ", ")));
  }
  return static_cast<int>(index);
}

}  // namespace tarnwick
