/*
 * Declares the one call that registers the puzzle units' components.
 */
#pragma once

namespace tarnwick {

class ComponentRegistry;

void AddUnitComponents(ComponentRegistry& classes);

}  // namespace tarnwick
