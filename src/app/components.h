#pragma once

#include "engine/scene/component_registry.h"

namespace tarnwick {

/// Every component class that the content may name.
ComponentRegistry GameComponents();

}  // namespace tarnwick
