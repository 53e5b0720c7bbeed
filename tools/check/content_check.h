#pragma once

#include <string>
#include <vector>

#include "app/launch.h"
#include "engine/scene/component_registry.h"

namespace tarnwick::check {

/// Builds every template and applies every rule; gives one line for each fault. Throws ContentError if the
/// content does not load at all.
std::vector<std::string> FindFaults(const Launch& launch, const ComponentRegistry& classes);

}  // namespace tarnwick::check
