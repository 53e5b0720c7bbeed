#pragma once

#include "engine/base/bitmap.h"
#include "engine/math/bounds.h"
#include "engine/particles/emitter.h"

namespace tarnwick {

/// All built-in particle shapes side by side, so that they share a draw call.
Bitmap PaintParticleAtlas();
/// Where a shape lies in the atlas, in texture coordinates.
Rect AtlasCell(ParticleShape shape);

}  // namespace tarnwick
