#pragma once

#include "engine/scene/world.h"

namespace tarnwick {

// A finger on the screen. Each gesture goes through the real hit test and runs the frames that it takes.
// Points are pixels from the bottom left.

/// Whether a finger can get at the object now.
bool CanReach(const Object& object);

void TapAt(World& world, Vec2 point);
/// Fails the test if the object takes no taps now, or is covered.
void Tap(const Object& object);

/// Comes to rest before it lets go.
void Drag(World& world, Vec2 from, Vec2 to);
/// Fails the test as Tap does.
void DragTo(const Object& object, Vec2 to);

}  // namespace tarnwick
