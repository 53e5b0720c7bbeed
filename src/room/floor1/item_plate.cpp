/*
 * Lets a plate be dragged within a rectangle and snaps it into its outline when it is released
 * there, saving the event and changing screen. InitProc puts it in the outline or back at its
 * start, depending on that event.
 */
#include "room/floor1/item_plate.h"

#include "room/room_component.h"

namespace tarnwick {
namespace {

// In the world's x and y.
constexpr Rect kPlay{{5.58f, 1.3f}, {6.22f, 2.6f}};
constexpr Rect kOutline{{6.015f, 2.185f}, {6.055f, 2.25f}};
constexpr Vec3 kInOutline{6.03f, 2.22f, -7.88f};
constexpr int kSolvedScreen = 722;

}  // namespace

void QuorItemPlate::Describe(Description& d) {
  ViewDrag::Describe(d);
  d.Message(METHOD(InitProc));
  LeadsTo(d, {kSolvedScreen});
}

void QuorItemPlate::InitProc() {
  Self().SetPosition(IsEventSet(Event::kStelePlateSlid) ? kInOutline : m_StartPosition);
}

void QuorItemPlate::OnDrag(Vec2 pointer) { Self().SetPosition(SetIdoSeigenPos(PointUnder(pointer))); }

Vec3 QuorItemPlate::SetIdoSeigenPos(Vec3 position) const {
  // A point outside the play area is ignored rather than clamped, so the plate stays at its last
  // valid position.
  return IsWithin(kPlay, position) ? position : Self().Position();
}

void QuorItemPlate::EndDragProc() {
  // Released anywhere else, the plate stays where it was dropped.
  if (!IsWithin(kOutline, Self().Position())) return;
  SaveEvent(Event::kStelePlateSlid);
  Self().SetPosition(kInOutline);
  GoToScreen(kSolvedScreen);
}

}  // namespace tarnwick
