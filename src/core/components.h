/*
 * Declares the core's registration call; a forward declaration of the registry is enough here.
 */
#pragma once

namespace tarnwick {

class ComponentRegistry;

void AddCoreComponents(ComponentRegistry& classes);

}  // namespace tarnwick
