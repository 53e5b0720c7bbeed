/*
 * Implements how gimmick parts return to their start and how leaves swing or slide before the
 * screen changes. The screen change hangs on the tween's completion, so it follows whatever
 * duration the tween has.
 */
#include "room/shikake.h"

namespace tarnwick {

void MovingPart::PutBack(bool shifted, Axis axis, float coordinate) const {
  Vec3 position = m_PosBK;
  // Replaces one coordinate of the stored start, not of the present position, so repeated calls
  // give the same place.
  if (shifted) position[static_cast<int>(axis)] = coordinate;
  m_Object->SetLocalPosition(position);
}

void ReadSetting(const Value& value, SettingSource& source, MovingPart& out) {
  out.Hold(source.Resolve(value.AsText()));
}

void Hinge::Set(Object& leaf, bool open) const {
  // Rotate adds to the present angle, so the leaf is closed first; otherwise a second call would
  // open it further.
  leaf.SetLocalEuler(closed);
  if (open) leaf.Rotate(turn);
}

void QuorShikake::DescribeHinge(Description& d, const Hinge& hinge, const Ref<Object>& leaf) {
  d.Message(hinge.message, [this, &hinge, &leaf] { Swing(hinge, *leaf); });
  LeadsTo(d, {hinge.screenNo});
}

void QuorShikake::Swing(const Hinge& hinge, Object& leaf) {
  PlaySound(hinge.sound);
  ThenGoToScreen(TurnBy(leaf, hinge.turn, hinge.seconds), hinge.screenNo);
}

void QuorShikake::ThenGoToScreen(const Tween& tween, int screenNo) {
  tween.OnComplete(*this, [this, screenNo] { GoToScreen(screenNo); });
}

void QuorShikake::ThenHideAndGoToScreen(const Tween& tween, Object& door, int screenNo) {
  tween.OnComplete(*this, [this, door = Ref(door), screenNo] {
    door->SetActive(false);
    GoToScreen(screenNo);
  });
}

}  // namespace tarnwick
