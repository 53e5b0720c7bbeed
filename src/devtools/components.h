#pragma once

namespace tarnwick {

class ComponentRegistry;

void AddDevtoolsComponents(ComponentRegistry& classes);

}  // namespace tarnwick
