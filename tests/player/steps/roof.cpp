#include "player/steps.h"

namespace tarnwick {

Steps RoofSteps() { return {}; }

}  // namespace tarnwick
