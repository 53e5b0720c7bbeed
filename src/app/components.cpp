/*
 * Gathers the component classes of six modules, the engine's first, into one registry and returns
 * it by value for the caller to own.
 */
#include "app/components.h"

#include "core/components.h"
#include "devtools/components.h"
#include "engine/components.h"
#include "room/components.h"
#include "ui/components.h"
#include "units/components.h"

namespace tarnwick {

ComponentRegistry GameComponents() {
  ComponentRegistry classes;
  AddEngineComponents(classes);
  AddCoreComponents(classes);
  AddRoomComponents(classes);
  AddUiComponents(classes);
  AddDevtoolsComponents(classes);
  AddUnitComponents(classes);
  return classes;
}

}  // namespace tarnwick
