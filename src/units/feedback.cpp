/*
 * Moves, turns and colours puzzle parts in answer to a tap. Push, Pulse and TurnDial return their
 * tween, so that a caller can follow it to its end; the setters act at once.
 */
#include "units/feedback.h"

#include "core/state/game_record.h"
#include "engine/scene/renderer.h"

namespace tarnwick {

Tween Push(Object& button, Vec3 offset) {
  // Read before the jump, because the tween brings the button back here; the button must be at
  // rest when this is called.
  const Vec3 rest = button.LocalPosition();
  button.SetLocalPosition(rest + offset);
  return TweenGroup(button).AppendInterval(kHalfPressSeconds).Append(MoveTo(button, rest, kHalfPressSeconds));
}

Tween Pulse(Object& button, float size) {
  return TweenGroup(button)
      .Append(ScaleTo(button, Vec3(size), kHalfPressSeconds))
      .Append(ScaleTo(button, Vec3(1), kHalfPressSeconds));
}

Tween TurnDial(Component& puzzle, Object& dial, Axis axis, float from, float to) {
  GameRecord::onMoveLock = true;
  const auto show = [=, dial = Ref(dial)](float share) {
    // From 350 to 10 the difference is 20, so halfway the dial stands at 360 instead of turning
    // back through 180.
    SetAngle(*dial, axis, from + share * DeltaAngle(from, to));
  };
  return TweenShare(puzzle, 1.0f / 8, show).Ease(Ease::Linear);
}

Vec3 AngleAbout(Axis axis, float degrees) {
  Vec3 euler{0};
  euler[static_cast<int>(axis)] = degrees;
  return euler;
}

void SetAngle(Object& object, Axis axis, float degrees) { object.SetLocalEuler(AngleAbout(axis, degrees)); }

void SetCoordinate(Object& object, Axis axis, float value) {
  Vec3 position = object.LocalPosition();
  position[static_cast<int>(axis)] = value;
  object.SetLocalPosition(position);
}

void Paint(Object& object, Color color) { object.Get<Renderer>()->SetColor(color); }

}  // namespace tarnwick
