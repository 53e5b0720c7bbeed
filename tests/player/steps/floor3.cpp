#include "player/steps.h"

namespace tarnwick {

Steps Floor3Steps() { return {}; }

}  // namespace tarnwick
