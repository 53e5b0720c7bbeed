#pragma once

#include "cook/shelf.h"
#include "stage/stage.h"

namespace tarnwick::cook {

/// The longest side of a portrait, and so the size of the stage that they need.
inline constexpr int kLargestPortrait = 1024;

/// Draws each template that has a Portrait into pictures/NAME.png. Gives the number that had to be drawn.
int CookPortraits(const Folders& folders, Stage& emptyStage);

}  // namespace tarnwick::cook
