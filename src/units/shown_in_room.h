#pragma once

#include "engine/scene/world.h"

namespace tarnwick {

/// Lets every reusable unit of the screens show in the room what a visit to it would show there, and a solved
/// row of values the code that opened it. The room forgets that when it is rebuilt, as the units live on
/// their screens; so each is made for a moment, away from sight. `screens` begins the names of their
/// templates.
void ShowUnitsInRoom(World& world, std::string_view screens = "Screen/");

}  // namespace tarnwick
