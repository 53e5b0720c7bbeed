/*
 * Declares the one function that registers the UI's component classes.
 */
#pragma once

namespace tarnwick {

class ComponentRegistry;

void AddUiComponents(ComponentRegistry& classes);

}  // namespace tarnwick
