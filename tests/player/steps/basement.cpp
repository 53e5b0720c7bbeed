#include "player/steps.h"

namespace tarnwick {

Steps BasementSteps() { return {}; }

}  // namespace tarnwick
