#pragma once

#include "core/state/game_record.h"

namespace tarnwick {

/// The 3:4 and 41:59 bands, which have room at the sides.
inline bool IsWideLayout() { return GameRecord::onAspect34 || GameRecord::onAspect4159; }
/// The 9:19.5 and 1:2 bands, which have room above and below.
inline bool IsTallLayout() { return GameRecord::onAspect919 || GameRecord::onAspect12; }

}  // namespace tarnwick
