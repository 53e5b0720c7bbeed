/*
 * Turns taps and drags into pointer events, one for each frame that it runs. Tap and DragTo first
 * ask the hit test for a point on the object, so a covered object fails the test instead of being
 * touched.
 */
#include "support/gestures.h"

#include <gtest/gtest.h>

#include "engine/canvas/hit_test.h"
#include "support/test_scene.h"

namespace tarnwick {
namespace {

constexpr int kMovingFrames = 12;
constexpr int kRestingFrames = 24;

std::optional<Vec2> PointOn(const Object& object) {
  for (const Target& target : HitTest(object.GetWorld()).Targets()) {
    if (target.object.Get() == &object) return target.point;
  }
  return std::nullopt;
}

void Step(World& world, const PointerEvent& event) {
  world.QueuePointer(event);
  world.RunFrame(TestScene::kFrame);
}

}  // namespace

bool CanReach(const Object& object) { return PointOn(object).has_value(); }

void TapAt(World& world, Vec2 point) {
  Step(world, {PointerEvent::Down, point});
  Step(world, {PointerEvent::Up, point});
}

void Tap(const Object& object) {
  // FAIL returns from the function without a value, so these helpers have to be void.
  if (const std::optional<Vec2> point = PointOn(object)) return TapAt(object.GetWorld(), *point);
  FAIL() << object.Path() << " cannot be tapped";
}

void Drag(World& world, Vec2 from, Vec2 to) {
  Step(world, {PointerEvent::Down, from});
  // Frame 12 reaches the end point. The 24 frames after it repeat that point, so the finger is
  // still when it lifts.
  for (int frame = 1; frame <= kMovingFrames + kRestingFrames; ++frame) {
    Step(world, {PointerEvent::Move, glm::mix(from, to, std::min(1.0f, 1.0f * frame / kMovingFrames))});
  }
  Step(world, {PointerEvent::Up, to});
}

void DragTo(const Object& object, Vec2 to) {
  if (const std::optional<Vec2> point = PointOn(object)) return Drag(object.GetWorld(), *point, to);
  FAIL() << object.Path() << " cannot be dragged";
}

}  // namespace tarnwick
