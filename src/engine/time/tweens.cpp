/*
 * Builds tweens out of two nested functions. The outer one runs once, when the motion is first
 * shown, and reads the start value; it returns the inner one, which writes the property for each
 * share. Start registers the motion with the world of its owner. The functions hold the object by
 * reference, which works because a motion is no longer shown once its owner is gone.
 */
#include "engine/time/tweens.h"

#include "engine/scene/world.h"
#include "engine/time/tween_motion.h"

namespace tarnwick {
namespace {

/// Three numbers of an object's pose.
struct Property {
  // Getter and setter must speak of the same space, since values read by one are blended and
  // written by the other.
  Vec3 (Object::*get)() const;
  void (Object::*set)(Vec3);
};

constexpr Property kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property kWorldPosition{&Object::Position, &Object::SetPosition};
constexpr Property kLocalEuler{&Object::LocalEuler, &Object::SetLocalEuler};
constexpr Property kWorldEuler{&Object::Euler, &Object::SetEuler};
constexpr Property kScale{&Object::LocalScale, &Object::SetLocalScale};

Tween Start(Object& owner, float seconds, PropertyMotion::Starter start) {
  return Tween(
      owner.GetWorld().Tweens().Start(std::make_shared<PropertyMotion>(owner, seconds, std::move(start))));
}

// `valueAt` works the property out from its start value and the share of the way.
template <class ValueAt>
Tween Drive(Object& object, Property property, float seconds, ValueAt valueAt) {
  return Start(object, seconds, [=, &object] {
    // `from` is read when the outer function runs, not when the tween is made, so earlier moves
    // during a delay are taken into account.
    return [=, &object, from = (object.*property.get)()](float share) {
      (object.*property.set)(valueAt(from, share));
    };
  });
}

Tween DriveTo(Object& object, Property property, Vec3 to, float seconds) {
  // The mix is not clamped, so shares outside 0 to 1 from the Back eases carry the value past its
  // ends.
  return Drive(object, property, seconds, [to](Vec3 from, float share) { return glm::mix(from, to, share); });
}

Tween DriveAxisTo(Object& object, Property property, Axis axis, float to, float seconds) {
  return Drive(object, property, seconds,
               [=, &object, index = static_cast<int>(axis)](Vec3 from, float share) {
                 // The other two axes are read afresh at each step, so tweens on different axes of
                 // one object can run together.
                 Vec3 value = (object.*property.get)();
                 value[index] = glm::mix(from[index], to, share);
                 return value;
               });
}

Tween DriveAnglesTo(Object& object, Property property, Vec3 to, float seconds) {
  return Drive(object, property, seconds, [to](Vec3 from, float share) {
    const Vec3 way{DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
    // Counts back from the target, so share 1 lands on exactly the given angles. Going from 350 to
    // 10 with a way of 20, the value runs from -10 through 0 to 10.
    return to - way * (1 - share);
  });
}

}  // namespace

Tween MoveTo(Object& object, Vec3 position, float seconds) {
  return DriveTo(object, kLocalPosition, position, seconds);
}

Tween MoveTo(Object& object, Axis axis, float coordinate, float seconds) {
  return DriveAxisTo(object, kLocalPosition, axis, coordinate, seconds);
}

Tween MoveWorldTo(Object& object, Vec3 position, float seconds) {
  return DriveTo(object, kWorldPosition, position, seconds);
}

Tween MoveWorldTo(Object& object, Axis axis, float coordinate, float seconds) {
  return DriveAxisTo(object, kWorldPosition, axis, coordinate, seconds);
}

Tween MoveAlong(Object& object, std::vector<Vec3> points, PathKind kind, float seconds) {
  return Start(object, seconds, [&object, points = std::move(points), kind]() mutable {
    // Where the object is at that moment becomes the first point, so the path is never empty. This
    // changes the captured list, which is fine as the starter runs only once, even for a loop.
    points.insert(points.begin(), object.LocalPosition());
    return
        [&object, path = TweenPath(points, kind)](float share) { object.SetLocalPosition(path.At(share)); };
  });
}

Tween TurnTo(Object& object, Vec3 euler, float seconds) {
  return DriveAnglesTo(object, kLocalEuler, euler, seconds);
}

Tween TurnWorldTo(Object& object, Vec3 euler, float seconds) {
  return DriveAnglesTo(object, kWorldEuler, euler, seconds);
}

Tween TurnBy(Object& object, Vec3 degrees, float seconds) {
  return Start(object, seconds, [&object, degrees] {
    return [&object, degrees, from = object.LocalRotation()](float share) {
      // Scaling the degrees before making a rotation keeps full turns: 360 degrees at share 0.5 is
      // a half turn, whereas blending two equal rotations would show no movement. Each step begins
      // from the same `from`, so rounding does not add up.
      object.SetLocalRotation(glm::normalize(from * FromEuler(degrees * share)));
    };
  });
}

Tween ScaleTo(Object& object, Vec3 scale, float seconds) { return DriveTo(object, kScale, scale, seconds); }

Tween PunchScale(Object& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
  const auto scaleAt = [=](Vec3 rest, float share) {
    return rest + punch * PunchSwing(share, vibrato, elasticity);
  };
  // PunchSwing shapes the motion itself, and the default ease would squeeze its swings towards the
  // start. It gives 0 at share 1, which leaves the object at its original scale.
  return Drive(object, kScale, seconds, scaleAt).Ease(Ease::Linear);
}

void KillTweens(Object& object) { object.GetWorld().Tweens().KillAllOf(object); }

Tween TweenShare(Component& owner, float seconds, std::function<void(float)> show) {
  // Each call goes through the owner's Guard, as callbacks do.
  auto guarded = [&owner, show = std::move(show)](float share) { owner.Guard([&] { show(share); }); };
  // The starter gives its function away by moving it, which relies on PropertyMotion keeping the
  // setter from the first call.
  return Start(owner.Self(), seconds,
               [guarded = std::move(guarded)]() mutable { return std::move(guarded); });
}

}  // namespace tarnwick
