/*
 * Opens and closes drawers, hinged doors and sliding panels. The base class turns messages into
 * two calls that each kind supplies: Snap sets a pose at once, and Move glides there. Awake
 * records the closed pose that both return to, so it has to run before anything is moved.
 */
#include "core/mechanisms/opening.h"

// Each move or snap first stops the one before it, which would otherwise go on and win.

namespace tarnwick {

// The noun completes the regular names, as in OpenHikidashi and OpenStateHikidashi. The closing
// and restoring messages are given whole because they don't always follow it: the shoji closes on
// CloseHikidashi.
void OpeningMechanism::DescribeAs(Description& d, const Names& names) {
  m_UsualSound = names.sound;
  d.Setting(FIELD(m_OpenTime));
  m_OpenEvent.Describe(d, "m_OnOpenEvent", "m_EventNo");
  d.Message("Open" + names.noun, [this] { SetOpen(true); });
  d.Message(names.close, [this] { SetOpen(false); });
  d.Message(names.restore, [this] { InitAs(m_OpenEvent.IsSet()); });
  // This and CloseState change only the pose and leave m_OnOpen alone, which is how RestoreState
  // can bring back the real state afterwards.
  d.Message("OpenState" + names.noun, [this] { Snap(true); });
  d.Message("CloseState" + names.noun, [this] { Snap(false); });
  d.Message("RestoreState" + names.noun, [this] { Snap(m_OnOpen); });
}

void OpeningMechanism::DescribeSound(Description& d) {
  m_Sound.Describe(d, "m_OnSound", "m_SoundName");
  d.Setting(FIELD(m_OnNoSoundClose));
}

void OpeningMechanism::InitAs(bool open) {
  m_OnOpen = open;
  Snap(open);
}

void OpeningMechanism::SetOpen(bool open) {
  // A request for the state already held ends here, without sound or movement. The state changes
  // when a move starts, not when it ends, so a drawer can be closed while it is still opening.
  if (std::exchange(m_OnOpen, open) == open) return;
  if (open || !m_OnNoSoundClose) SoundProc();
  Move(open);
}

void HikidashiController::Describe(Description& d) {
  DescribeAs(d, {"Hikidashi", "CloseHikidashi", "InitHikidashi", "PlayOpenHikidashiSound"});
  DescribeSound(d);
  d.Setting(FIELD(Type));
  d.Setting(FIELD(m_MovePos));
  d.Setting(FIELD(m_MoveXYZPos));
  d.Setting(FIELD(m_CloseTime));
}

void HikidashiController::Awake() {
  m_PosBK = Self().LocalPosition();
  m_OpenPos = Type == m_OpenDirection::xyz ? m_MoveXYZPos : m_PosBK;
  // Type serves as the index of the one coordinate that is replaced. The value is a position, not
  // a distance: with index 2, a closed place of (1, 0, 2) and m_MovePos 2.5 open to (1, 0, 2.5).
  if (Type != m_OpenDirection::xyz) m_OpenPos[static_cast<int>(Type)] = m_MovePos;
}

void HikidashiController::Snap(bool open) {
  KillTweens(Self());
  Self().SetLocalPosition(open ? m_OpenPos : m_PosBK);
}

void HikidashiController::Move(bool open) {
  KillTweens(Self());
  MoveTo(Self(), open ? m_OpenPos : m_PosBK, open ? m_OpenTime : m_CloseTime);
}

void HirakiController::Describe(Description& d) {
  DescribeAs(d, {"Hiraki", "CloseHiraki", "InitHiraki", "PlayOpenHirakidoSound"});
  DescribeSound(d);
  d.Setting("m_Hiraki1Obj", m_Leaves[0].object);
  d.Setting("m_Hiraki2Obj", m_Leaves[1].object);
  d.Setting("m_OpenAngle1", m_Leaves[0].openAngle);
  d.Setting("m_OpenAngle2", m_Leaves[1].openAngle);
  d.Setting(FIELD(m_OnDoubleHiraki));
  d.Setting(FIELD(m_OnLocal));
  d.Message("InitOpenHiraki", [this] { InitAs(true); });
  d.Message("InitCloseHiraki", [this] { InitAs(false); });
}

void HirakiController::Awake() {
  for (Leaf& leaf : Leaves()) leaf.closedAngle = leaf.object->LocalEuler();
}

void HirakiController::Snap(bool open) {
  for (const Leaf& leaf : Leaves()) {
    KillTweens(*leaf.object);
    leaf.object->SetLocalEuler(open && !m_OnLocal ? leaf.openAngle : leaf.closedAngle);
    // With m_OnLocal the angle is a turn added to the closed pose, which the line above has just
    // restored; otherwise repeated snaps would add up. Closed at 90 degrees with an angle of 45
    // about the same axis, the leaf stands at 135, and without m_OnLocal at 45.
    if (open && m_OnLocal) leaf.object->Rotate(leaf.openAngle);
  }
}

// In the parent's space, as the snaps are: a door on a turned wall then ends where a restored one stands.
void HirakiController::Move(bool open) {
  const bool aboutOwnAxes = open && m_OnLocal;
  // TurnBy adds to the present pose, so a leaf caught halfway through closing would turn too far
  // unless it started from closed.
  if (aboutOwnAxes) Snap(false);
  for (const Leaf& leaf : Leaves()) {
    KillTweens(*leaf.object);
    // Doors have no closing time of their own, so m_OpenTime serves both ways.
    aboutOwnAxes ? TurnBy(*leaf.object, leaf.openAngle, m_OpenTime)
                 : TurnTo(*leaf.object, open ? leaf.openAngle : leaf.closedAngle, m_OpenTime);
  }
}

void ShojiController::Describe(Description& d) {
  DescribeAs(d, {"Shoji", "CloseHikidashi", "SetInitProc", "PlayOpenShojiSound"});
  d.Setting("m_Shoji1Obj", m_Panels[0].object);
  d.Setting("m_Shoji2Obj", m_Panels[1].object);
  d.Setting("m_OpenPos1", m_Panels[0].openPos);
  d.Setting("m_OpenPos2", m_Panels[1].openPos);
  d.Setting(FIELD(m_OnDoubleShoji));
  d.Setting(FIELD(m_CloseTime));
  m_OpenSend.Describe(d, "m_OnOpenSendMessage", "m_OpenSendMessageTag", "m_OpenSendMessage");
}

void ShojiController::Awake() {
  for (Panel& panel : Panels()) panel.closedPos = panel.object->LocalPosition();
}

void ShojiController::Snap(bool open) {
  for (const Panel& panel : Panels()) {
    KillTweens(*panel.object);
    panel.object->SetLocalPosition(open ? panel.openPos : panel.closedPos);
  }
}

void ShojiController::Move(bool open) {
  for (const Panel& panel : Panels()) {
    KillTweens(*panel.object);
    const Tween slide =
        MoveTo(*panel.object, open ? panel.openPos : panel.closedPos, open ? m_OpenTime : m_CloseTime);
    // Only the first panel's slide carries the message, so two panels don't send it twice. The
    // comparison is by address, which is why the loop has to take the panels by reference. Closing
    // and snapping send nothing.
    if (open && &panel == &m_Panels.front()) slide.OnComplete(*this, [this] { m_OpenSend.Send(*this); });
  }
}

}  // namespace tarnwick
