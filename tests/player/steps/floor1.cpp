#include "player/steps.h"

namespace tarnwick {

Steps Floor1Steps() { return {}; }

}  // namespace tarnwick
