#pragma once

#include <vector>

#include "player/player.h"

namespace tarnwick {

/// How one event is set by playing. It starts in the game, on any screen and with no board open, and may find
/// the lock half entered. It may count only on the events that the step needs.
struct Step {
  int eventNo;
  void (*play)(Player&);
};

using Steps = std::vector<Step>;

Steps Floor4Steps();
Steps Floor3Steps();
Steps ShelfSteps();
Steps Floor2Steps();
Steps Floor1Steps();
Steps BasementSteps();
Steps CottageSteps();
Steps RoofSteps();

/// Null if there is none.
const Step* FindStep(int eventNo);

}  // namespace tarnwick
