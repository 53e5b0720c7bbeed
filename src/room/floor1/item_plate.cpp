#include "room/floor1/item_plate.h"

#include "room/room_component.h"

namespace tarnwick {
namespace {

// In the world's x and y.
constexpr Rect kPlay{{5.58f, 1.3f}, {6.22f, 2.6f}};
constexpr Rect kOutline{{6.015f, 2.185f}, {6.055f, 2.25f}};
constexpr Vec3 kInOutline{6.03f, 2.22f, -7.88f};
constexpr int kSolvedScreen = 722;

bool IsWithin(const Rect& rect, Vec3 point) {
  return glm::clamp(Vec2(point), rect.min, rect.max) == Vec2(point);
}

}  // namespace

void QuorItemPlate::Describe(Description& d) {
  ViewDrag::Describe(d);
  d.Message(METHOD(InitProc));
  LeadsTo(d, {kSolvedScreen});
}

void QuorItemPlate::InitProc() {
  Self().SetPosition(IsEventSet(Event::kStelePlateSlid) ? kInOutline : m_StartPosition);
}

void QuorItemPlate::OnDrag(Vec2 pointer) {
  if (const Vec3 point = PointUnder(pointer); IsWithin(kPlay, point)) Self().SetPosition(point);
}

void QuorItemPlate::EndDragProc() {
  if (!IsWithin(kOutline, Self().Position())) return;
  SaveEvent(Event::kStelePlateSlid);
  Self().SetPosition(kInOutline);
  GoToScreen(kSolvedScreen);
}

}  // namespace tarnwick
