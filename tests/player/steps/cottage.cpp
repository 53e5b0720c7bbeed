#include "player/steps.h"

namespace tarnwick {

Steps CottageSteps() { return {}; }

}  // namespace tarnwick
