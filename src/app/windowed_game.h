#pragma once

#include "app/launch.h"

namespace tarnwick {

/// Plays the game in a window until the player closes it. Throws if it cannot start.
void PlayInWindow(const Launch& launch);

}  // namespace tarnwick
