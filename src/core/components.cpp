#include "core/components.h"

#include "core/play/gameplay_controller.h"
#include "core/screens/pos_data.h"
#include "core/sound/audio_mixer_controller.h"
#include "core/sound/sound_objects.h"
#include "core/state/application_controller.h"
#include "engine/scene/component_registry.h"

namespace tarnwick {

void AddCoreComponents(ComponentRegistry& classes) {
  classes.Add<ApplicationController>();
  classes.Add<AudioMixerController>();
  classes.Add<AudioSourcePlayController>();
  classes.Add<AutoDestroyPlaySoundObject>();
  classes.Add<GameplayController>();
  classes.Add<MusicButton>();
  classes.Add<PosData>();
}

}  // namespace tarnwick
