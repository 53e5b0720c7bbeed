#include "app/components.h"

#include "engine/components.h"

namespace tarnwick {

ComponentRegistry GameComponents() {
  ComponentRegistry classes;
  AddEngineComponents(classes);
  return classes;
}

}  // namespace tarnwick
