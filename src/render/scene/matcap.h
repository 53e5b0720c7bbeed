#pragma once

#include "engine/base/bitmap.h"

namespace tarnwick {

/// A polished ball in a warm room. Metal takes its reflections from it.
Bitmap PaintMatcap();

}  // namespace tarnwick
