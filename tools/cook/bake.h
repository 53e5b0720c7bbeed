#pragma once

#include "cook/shelf.h"
#include "stage/stage.h"

namespace tarnwick::cook {

/// Bakes the light of every model: those of the stage's subject in their areas, those of other templates
/// alone. Gives the number that had to be baked.
int BakeLight(const Folders& folders, Stage& stage);

}  // namespace tarnwick::cook
