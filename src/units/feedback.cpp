#include "units/feedback.h"

#include "core/state/game_record.h"

namespace tarnwick {

Tween Pulse(Object& button, float size) {
  constexpr float kEachWay = 0.05f;
  return TweenGroup(button)
      .Append(ScaleTo(button, Vec3(size), kEachWay))
      .Append(ScaleTo(button, Vec3(1), kEachWay));
}

Tween TurnDial(Component& puzzle, Object& dial, Axis axis, float from, float to) {
  GameRecord::onMoveLock = true;
  const auto show = [=, dial = Ref(dial)](float share) {
    SetAngle(*dial, axis, from + share * DeltaAngle(from, to));
  };
  return TweenShare(puzzle, 1.0f / 8, show).Ease(Ease::Linear);
}

void SetAngle(Object& object, Axis axis, float degrees) {
  Vec3 euler{0};
  euler[static_cast<int>(axis)] = degrees;
  object.SetLocalEuler(euler);
}

void SetCoordinate(Object& object, Axis axis, float value) {
  Vec3 position = object.LocalPosition();
  position[static_cast<int>(axis)] = value;
  object.SetLocalPosition(position);
}

}  // namespace tarnwick
