/*
 * Hands a registry the engine's own component classes, one call to Add for each related group:
 * view, animation, particles, sound, canvas, controls and scene. The classes travel as template
 * arguments, so each must be declared by one of the headers included here before it can join a
 * list.
 */
#include "engine/components.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/cover.h"
#include "engine/canvas/drag_target.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/particles/effect_pool.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/camera.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/renderer.h"
#include "engine/view/area.h"
#include "engine/view/light.h"
#include "engine/view/portrait.h"
#include "engine/view/screen_transition.h"
#include "engine/view/sky.h"

namespace tarnwick {

void AddEngineComponents(ComponentRegistry& classes) {
  classes.Add<Area, Light, Sky, Portrait, ScreenTransition>();
  classes.Add<Animator>();
  // No header above is named after the two FX classes; they are declared by one of those already
  // included.
  classes.Add<ParticleSystem, EffectPool, FX_AutoDespawn, FX_TimeDespawn>();

  classes.Add<AudioSource>();
  classes.Add<Canvas, RectTransform, CanvasGroup, Mask, Row, Cover, Image, Text>();
  classes.Add<Button, Slider, ScrollView, DragTarget>();
  classes.Add<Camera, Renderer>();
}

}  // namespace tarnwick
