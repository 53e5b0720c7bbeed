#pragma once

// How the parts of a puzzle answer a tap.

#include "engine/time/tweens.h"

namespace tarnwick {

/// A button swells to `size` and is back within a tenth of a second.
Tween Pulse(Object& button, float size);

/// A dial turns from one stop to another about one local axis, the shorter way, in an eighth of a second.
/// This sets the input lock; the puzzle releases it.
Tween TurnDial(Component& puzzle, Object& dial, Axis axis, float from, float to);

/// Turns an object to an angle about one local axis, and to none about the others.
void SetAngle(Object& object, Axis axis, float degrees);

/// Changes one coordinate of an object's local position.
void SetCoordinate(Object& object, Axis axis, float value);

}  // namespace tarnwick
