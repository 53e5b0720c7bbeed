#include "room/components.h"

#include "engine/scene/component_registry.h"
#include "room/characters/quor_chara_maho.h"
#include "room/characters/quor_chara_nezumi_blue.h"
#include "room/characters/quor_chara_nezumi_pink.h"

namespace tarnwick {

void AddRoomComponents(ComponentRegistry& classes) {
  classes.Add<QuorCharaMaho, QuorCharaNezumiBlue, QuorCharaNezumiPink>();
}

}  // namespace tarnwick
