/*
 * Settles whether a tap area takes taps, whether a tap is refused, and which screen it leads to.
 * The first is worked out in Awake, so events that are set later in the visit do not change it;
 * the other two are worked out anew at each tap. A tap that is let through sends its messages
 * before it changes the screen.
 */
#include "core/taps/screen_button.h"

#include <algorithm>

#include "core/taps/debug_color_for_button.h"

namespace tarnwick {

void ScreenButton::Describe(Description& d) {
  DescribeTargets(d);
  DescribeConditions(d);
  m_Send.Describe(d, "m_OnSendMessage", "m_SendTag", "m_SendMessage");
  m_ShikakeObjSend.Describe(d, "m_OnShikakeObjSendMessage", "m_ShikakeObjName", "m_ShikakeObjSendMessage");
  d.Message(METHOD(OnScreenButton));
  d.Message(METHOD(SetDispButtonArea));
}

void ScreenButton::DescribeTargets(Description& d) {
  d.Setting(FIELD(m_ScreenNo));
  m_ChangeScreen[0].Describe(d, "m_OnChangeScreenForEvent", "m_ChangeScreenEventNo", "m_ChangeScreenNo");
  m_ChangeScreen[1].Describe(d, "m_OnChangeScreenForEvent2", "m_ChangeScreenEventNo2", "m_ChangeScreenNo2");
  m_ChangeScreen[2].Describe(d, "m_OnChangeScreenForEvent3", "m_ChangeScreenEventNo3", "m_ChangeScreenNo3");
  m_ChangeScreenItem.Describe(d, "m_OnChangeScreenForItem", "m_ItemNo");
  d.Setting(FIELD(m_UseItemScreenNo));
  d.Mentions("screen", m_ScreenNo);
  MentionScreen(d, m_UseItemScreenNo);
}

void ScreenButton::DescribeConditions(Description& d) {
  m_NoMoveEvents.Describe(d, "m_OnNoMoveScreenForEvent", "m_NoMoveEventNo");
  m_UseItem.Describe(d, "m_OnUseItem", "m_UseItemNo");
  m_EndEvents.Describe(d, "m_OnEndEvent", "m_EndEventNo");
  m_EnableEvents.Describe(d, "m_OnEnableEvent", "m_EnableEventNo");
  m_DisableEvents.Describe(d, "m_OnDisableEvent", "m_DisableEventNo");
  m_EnableMultiEventFrom.Describe(d, "m_OnEnableMultiEvent", "m_EnableMultiEventFromNo");
  d.Setting(FIELD(m_EnableMultiEventToNo));
  MentionEvent(d, m_EnableMultiEventToNo);
}

void ScreenButton::Awake() {
  SetDispButtonArea();
  Self().Get<Image>()->SetTakesTaps(TakesTaps());
}

// Runs in Awake and also on a message, so the tint can follow the debug flag without a new visit.
void ScreenButton::SetDispButtonArea() { TintTapArea(Self()); }

// The tests do not add up: the first that is switched on decides alone.
bool ScreenButton::TakesTaps() const {
  // With 10 as the first event and 20 as the second, the area takes taps from when 10 is set until
  // 20 is.
  if (m_EnableMultiEventFrom.on) return m_EnableMultiEventFrom.IsSet() && !IsEventSet(m_EnableMultiEventToNo);
  if (m_DisableEvents.on) return !m_DisableEvents.AreAllSet();
  return !m_EnableEvents.IsAnyAwaited();
}

void ScreenButton::OnScreenButton() {
  if (Refuses()) return;
  m_Send.Send(*this);
  m_ShikakeObjSend.Send(*this);
  // The target is chosen after both sends, so an event that a receiver has saved by then counts in
  // the choice.
  GoToScreen(TargetScreen());
}

bool ScreenButton::Refuses() const {
  // The two lists work in opposite ways: the no-move events refuse the tap once all are set, the
  // end events as long as one is still awaited.
  return GameRecord::onMoveLock || m_NoMoveEvents.AreAllSet() || m_UseItem.IsAwaited() ||
         m_EndEvents.IsAnyAwaited();
}

int ScreenButton::TargetScreen() const {
  const auto change =
      std::find_if(m_ChangeScreen.rbegin(), m_ChangeScreen.rend(), std::mem_fn(&EventScreenOption::Applies));
  // An event option that applies outranks the selected item, and m_ScreenNo is left for when
  // neither has a say.
  if (change != m_ChangeScreen.rend()) return change->screenNo;
  return m_ChangeScreenItem.IsSelected() ? m_UseItemScreenNo : m_ScreenNo;
}

}  // namespace tarnwick
