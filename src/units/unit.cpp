/*
 * Runs the life of a puzzle unit: Awake checks its settings, finds its parts and prepares it,
 * MoveEnd wakes it, and Solve carries out what follows success. The description that lists its
 * settings and children also serves Awake as the check. `m_Ready` joins the steps: it is set once
 * Awake has run to its end, and without it MoveEnd does nothing.
 */
#include "units/unit.h"

#include "engine/base/log.h"

namespace tarnwick {

Unit::Unit(const UnitTraits& traits) : m_Traits(traits), m_Parts(traits.tag), m_DeleteItem(traits.deletes) {
  // A std::string must not be made from a null pointer, so a unit without a key leaves this alone.
  if (KeepsInput()) m_Store.key = traits.store.key;
}

void Unit::Describe(Description& d) {
  d.Message(METHOD(MoveEnd));
  d.FindsChild(kButtonGroup);
  m_Parts.Describe(d);
  if (m_Traits.store.setting) d.Setting(m_Traits.store.setting, m_Store.key);
  if (m_Traits.sound.flag) m_TapSound.Describe(d, m_Traits.sound.flag, m_Traits.sound.name);
  DescribeSuccess(d);
}

void Unit::DescribeSuccess(Description& d) {
  d.Setting(FIELD(m_EventNo));
  MentionEvent(d, m_EventNo);
  if (m_Traits.sends == Sends::ToTag) m_Message.Describe(d, "m_OnSendMessage", "m_SendTag", "m_SendMessage");
  if (m_Traits.sends == Sends::ToGimmick)
    m_GimmickMessage.Describe(d, "m_OnShikakeObjSendMessage", "m_ShikakeObjName", "m_ShikakeObjSendMessage");
  m_DeleteItem.Describe(d, "m_OnDeleteItem", "m_DeleteItemNo", kItemCount);
  m_MoveScreen.Describe(d, "m_OnMoveScreenAfterUnlock", "m_MoveScreenNo");
}

void Unit::Awake() {
  ShowButtons(false);
  if (!KeepsItsLimits()) return;
  m_Parts.Find(GetWorld());
  Prepare();
  m_Ready = true;
}

// Describe is virtual and runs here after construction, so the requirements of derived classes
// count too.
bool Unit::KeepsItsLimits() {
  Description description;
  Describe(description);
  for (const std::string& problem : description.problems)
    LogError("{} on {}: {}", ClassName(typeid(*this)), Self().Path(), problem);
  return description.problems.empty();
}

void Unit::MoveEnd() {
  if (m_Ready) Wake();
}

void Unit::BusyDuring(const Tween& motion, std::function<void()> action) {
  // The press ends after `action`, so the unit is still busy while `action` runs.
  BeginPress();
  motion.OnComplete(*this, [this, action = std::move(action)] {
    if (action) action();
    EndPress();
  });
}

void Unit::SetShikakePass() const {
  if (KeepsInput()) m_Store.Store(m_Input);
}

void Unit::Solve() {
  OpenPadlock();
  HideControls();
  SaveEvent(m_EventNo);
  if (KeepsInput()) m_Store.Forget();
  m_Message.Send(*this);
  m_GimmickMessage.Send(*this);
  for (const int itemNo : m_DeleteItem.Numbers()) SendToInventory("DeleteItem", itemNo);
  if (m_MoveScreen.on) MoveScreen(m_MoveScreen.screenNo, m_MoveScreen.delay);
}

}  // namespace tarnwick
