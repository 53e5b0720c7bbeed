#pragma once

#include "render/gpu.h"
#include "render/scene/drawn_part.h"

namespace tarnwick {

/// What a view is about, found by probing how deep it is. No camera needs to be told.
struct Focus {
  float subject = 0;     ///< The depth of what stands in the middle.
  float sharp = 0;       ///< Nothing around the middle lies deeper than this.
  float background = 0;  ///< The greatest depth found, out to the edges.
};

Focus FindFocus(const View& view, const PartList& parts);

}  // namespace tarnwick
