/*
 * Poses the room for one page whenever its page set shows it, first through its configured
 * messages and then through the flagged drawers and doors.
 */
#include "ui/hints/hint_page.h"

namespace tarnwick {

void HintPage::Describe(Description& d) {
  m_TagMessages[0].Describe(d, "m_OnSendTag1", "m_SendTag1", "m_SendMessage1");
  m_TagMessages[1].Describe(d, "m_OnSendTag2", "m_SendTag2", "m_SendMessage2");
  m_PathMessages[0].Describe(d, "m_OnSendPass1", "m_SendPass1", "m_SendMessagePass1");
  m_PathMessages[1].Describe(d, "m_OnSendPass2", "m_SendPass2", "m_SendMessagePass2");
  d.Setting(FIELD(m_OnDispItemBG));
  m_OnOpen.Describe(d, "m_On{}{}Open", "OpenState");
  m_OnClose.Describe(d, "m_On{}{}Close", "CloseState");
  d.Message(METHOD(SetHintPage));
}

void HintPage::SetHintPage() {
  // Sent even when false, so that a background left by the page before goes away.
  Self().Parent()->Send("SetDispItemBG", m_OnDispItemBG);
  for (const TagMessage& message : m_TagMessages) message.Send(*this);
  for (const RoomMessage& message : m_PathMessages) message.Send(*this);
  // Mechanisms with neither flag keep the state that an earlier page gave them.
  for (const Mechanism& mechanism : kMechanisms) {
    if (m_OnOpen.Has(mechanism)) SendTo(mechanism.Tag(), mechanism.Message("OpenState"));
    if (m_OnClose.Has(mechanism)) SendTo(mechanism.Tag(), mechanism.Message("CloseState"));
  }
}

}  // namespace tarnwick
