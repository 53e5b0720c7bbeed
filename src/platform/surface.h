#pragma once

#include <SDL_surface.h>

#include "engine/base/bitmap.h"
#include "platform/owned.h"

namespace tarnwick {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// SDL's view of a bitmap. The two share their pixels.
inline Surface SurfaceOver(const Bitmap& bitmap) {
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.pixels.data()), bitmap.size.x,
                                                    bitmap.size.y, 32, bitmap.RowBytes(),
                                                    SDL_PIXELFORMAT_RGBA32));
}

}  // namespace tarnwick
