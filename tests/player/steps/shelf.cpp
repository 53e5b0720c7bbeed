#include "player/steps.h"

namespace tarnwick {

Steps ShelfSteps() { return {}; }

}  // namespace tarnwick
