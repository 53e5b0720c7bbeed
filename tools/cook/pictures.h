#pragma once

#include "cook/shelf.h"

namespace tarnwick::cook {

/// Draws the SVG pictures under art/ into pictures/NAME.png: the .svg files, named by their paths, and what
/// the modules return as `{ pictures = { name = text } }`. Gives the number that had to be drawn.
int CookPictures(const Folders& folders);

}  // namespace tarnwick::cook
