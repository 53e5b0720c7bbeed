#include "engine/components.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/camera.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/renderer.h"

namespace tarnwick {

void AddEngineComponents(ComponentRegistry& classes) {
  classes.Add<AudioSource>();
  classes.Add<Camera, Renderer>();
}

}  // namespace tarnwick
