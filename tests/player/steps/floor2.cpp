#include "player/steps.h"

namespace tarnwick {

Steps Floor2Steps() { return {}; }

}  // namespace tarnwick
