/*
 * Declares the single entry point that fills a registry; a forward declaration of
 * ComponentRegistry is enough for the reference.
 */
#pragma once

namespace tarnwick {

class ComponentRegistry;

void AddRoomComponents(ComponentRegistry& classes);

}  // namespace tarnwick
