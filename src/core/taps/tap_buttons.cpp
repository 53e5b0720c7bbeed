/*
 * Turns taps into messages and screen changes. A message button passes its gates in a fixed order:
 * the events that forbid it, the event that makes it move to a screen instead, then the press,
 * which it holds until its interval is over. A back button just picks between two screens.
 */
#include "core/taps/tap_buttons.h"

namespace tarnwick {

void SendMessageButton::Describe(Description& d) {
  d.Setting(FIELD(m_OnRoomController));
  d.Setting(FIELD(m_SendTag));
  d.Setting(FIELD(m_SendMessage));
  d.Setting(FIELD(m_IntervalTime));
  d.Setting(FIELD(m_OnOneSend));
  m_ShikakeObjSend.Describe(d, "m_OnShikakeObjSendMessage", "m_ShikakeObjName", "m_ShikakeObjSendMessage");
  m_NoSendEvent.Describe(d, "m_OnNoSendEvent", "m_NoSendEventNo");
  m_SendTriggerEvent.Describe(d, "m_OnSendTriggerEvent", "m_SendTriggerEventNo");
  m_UpdateEvent.Describe(d, "m_OnUpdateEvent", "m_UpdateEventNo");
  m_MoveScreen.Describe(d, "m_OnMoveSereenEvent", "m_MoveSereenEventNo", "m_MoveSereenNo");
  d.Message(METHOD(OnSendMessageButton));
  // SendMessage serves either the gimmick or the tag, so with a gimmick the tag and its message
  // are neither required nor declared.
  if (m_ShikakeObjSend.on) return;
  d.Requires(!ReceiverTag().empty() && !m_SendMessage.empty(), "it needs a receiver and a message");
  d.Sends(ReceiverTag(), "", m_SendMessage);
}

void SendMessageButton::OnSendMessageButton() {
  if (m_NoSendEvent.IsSet() || m_SendTriggerEvent.IsAwaited()) return;
  // This exit comes before BeginPress, so a move takes no press and saves no update event.
  if (m_MoveScreen.Applies()) return GoToScreen(m_MoveScreen.screenNo);
  if (!BeginPress()) return;
  SendMessage();
  m_UpdateEvent.Save();
  // Leaving without EndPress keeps the press taken, and so later taps send nothing.
  if (m_OnOneSend) return;
  if (m_IntervalTime <= 0) return EndPress();
  After(m_IntervalTime, [this] { EndPress(); });
}

void SendMessageButton::SendMessage() const {
  m_ShikakeObjSend.on ? m_ShikakeObjSend.Send(*this) : SendTo(ReceiverTag(), m_SendMessage);
}

void BackButton::Describe(Description& d) {
  d.Setting(FIELD(m_ScreenNo));
  MentionScreen(d, m_ScreenNo);
  m_EventScreen.Describe(d, "m_UseEvent", "m_EventNo", "m_EventScreenNo");
  d.Message(METHOD(OnBackButton));
}

void BackButton::OnBackButton() {
  const int screenNo = m_EventScreen.Applies() ? m_EventScreen.screenNo : m_ScreenNo;
  // 0 stands for no screen, and the tap does nothing.
  if (screenNo != 0) GoToScreen(screenNo);
}

void ShikakeButton::Describe(Description& d) {
  d.Setting(FIELD(m_Obj));
  d.Message(METHOD(OnPointerDown));
  d.Message(METHOD(OnPointerUp));
}

}  // namespace tarnwick
