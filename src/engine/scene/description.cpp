/*
 * Collects what a component declares in Describe and matches a content table against it. Settings
 * missing from the table keep their values.
 */
#include "engine/scene/description.h"

#include <algorithm>

namespace tarnwick {

void Description::Sends(std::string tag, std::string path, std::string message) {
  objects.push_back({std::move(tag), std::move(path), std::move(message)});
}

// Records the problem instead of throwing, and Apply does not look at the list.
void Description::Requires(bool holds, std::string problem) {
  if (!holds) problems.push_back(std::move(problem));
}

void Description::Apply(const Value& table, SettingSource& source) const {
  if (!table.Items().empty()) throw ContentError("a setting has no name");
  for (const Value::Field& field : table.Fields()) {
    // This name picks the component's class in TreeBuilder and is no setting.
    if (field.first == "class") continue;
    const auto setting = std::ranges::find(settings, field.first, &SettingEntry::name);
    if (setting == settings.end()) throw ContentError("unknown setting \"" + field.first + "\"");
    Within(field.first, [&] { setting->read(field.second, source); });
  }
}

}  // namespace tarnwick
