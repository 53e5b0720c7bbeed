/*
 * Declares the call that fills a registry with the engine's components.
 */
#pragma once

namespace tarnwick {

class ComponentRegistry;

void AddEngineComponents(ComponentRegistry& classes);

}  // namespace tarnwick
