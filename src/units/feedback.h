#pragma once

// How the parts of a puzzle answer a tap.

#include "engine/time/tweens.h"

namespace tarnwick {

/// Half the time that a button takes over a tap.
inline constexpr float kHalfPressSeconds = 0.05f;

/// A button jumps by `offset`, holds there, and is back within a tenth of a second.
Tween Push(Object& button, Vec3 offset);

/// A button swells to `size` and is back within a tenth of a second.
Tween Pulse(Object& button, float size);

/// A dial turns from one stop to another about one local axis, the shorter way, in an eighth of a second.
/// This sets the input lock; the puzzle releases it.
Tween TurnDial(Component& puzzle, Object& dial, Axis axis, float from, float to);

/// The Euler angles of a turn about one axis alone.
Vec3 AngleAbout(Axis axis, float degrees);

/// Turns an object to an angle about one local axis, and to none about the others.
void SetAngle(Object& object, Axis axis, float degrees);

/// Changes one coordinate of an object's local position.
void SetCoordinate(Object& object, Axis axis, float value);

/// Colours an object of the room.
void Paint(Object& object, Color color);

}  // namespace tarnwick
