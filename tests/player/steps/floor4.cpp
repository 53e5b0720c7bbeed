#include "player/steps.h"

namespace tarnwick {

Steps Floor4Steps() { return {}; }

}  // namespace tarnwick
