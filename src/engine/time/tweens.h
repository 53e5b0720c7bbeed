#pragma once

// The tweens that there are. Each starts at once. Poses are local unless the name says "World".

#include <array>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "engine/time/tween_path.h"

namespace tarnwick {

enum class Axis { X, Y, Z };

constexpr std::array<std::string_view, 3> NamesOf(Axis) { return {"x", "y", "z"}; }

Tween MoveTo(Object& object, Vec3 position, float seconds);
/// Leaves the other two coordinates to whoever else moves them.
Tween MoveTo(Object& object, Axis axis, float coordinate, float seconds);
Tween MoveWorldTo(Object& object, Vec3 position, float seconds);
Tween MoveWorldTo(Object& object, Axis axis, float coordinate, float seconds);
/// From where it stands through the points. The ease applies to the whole length.
Tween MoveAlong(Object& object, std::vector<Vec3> points, PathKind kind, float seconds);

/// Each Euler angle goes the shortest way.
Tween TurnTo(Object& object, Vec3 euler, float seconds);
Tween TurnWorldTo(Object& object, Vec3 euler, float seconds);
/// Adds a turn about the object's own axes, which may be more than a full one.
Tween TurnBy(Object& object, Vec3 degrees, float seconds);

Tween ScaleTo(Object& object, Vec3 scale, float seconds);
/// Pushes the scale out by `punch` and lets it spring back; see PunchSwing.
Tween PunchScale(Object& object, Vec3 punch, float seconds, int vibrato = 1, float elasticity = 0);

/// Stops every tween that belongs to the object.
void KillTweens(Object& object);

/// Calls `show` with the eased share of the way, from 0 to 1, on behalf of a component.
Tween TweenShare(Component& owner, float seconds, std::function<void(float)> show);

/// Tweens a number, a vector or a colour behind a getter and a setter.
template <class T, class Getter, class Setter>
Tween TweenProperty(Component& owner, Getter get, Setter set, T to, float seconds) {
  return TweenShare(owner, seconds, [=, from = std::optional<T>()](float share) mutable {
    if (!from) from = get();
    if constexpr (std::is_same_v<T, Color>) {
      set(Mix(*from, to, share));
    } else {
      set(glm::mix(*from, to, share));
    }
  });
}

/// Tweens a field of the component: `ValueTo(*camera, camera->fieldOfView, 44, 0.8f)`.
template <class T>
Tween ValueTo(Component& owner, T& field, std::type_identity_t<T> to, float seconds) {
  return TweenProperty(
      owner, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

/// For any component with GetColor and SetColor.
template <class Painted>
Tween ColorTo(Painted& target, Color color, float seconds) {
  const auto get = [&target] { return target.GetColor(); };
  return TweenProperty(
      target, get, [&target](Color value) { target.SetColor(value); }, color, seconds);
}

}  // namespace tarnwick
