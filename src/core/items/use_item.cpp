/*
 * Spends the selected item on a spot in the scene. The handlers first test the selection, then
 * send the inventory a message, save an event, and pass on the configured messages and screen
 * moves. The saved event also serves as memory: SetItemButton and the speech bubble read it to
 * know that the item has already been given.
 */
#include "core/items/use_item.h"

#include "core/items/item_info.h"
#include "core/items/item_slots.h"

namespace tarnwick {
namespace {

// The waits follow one another, so the marks appear after 1, 1.5 and 2 seconds. The length is also
// the number of marks, and each needs its own FukidashiImage object.
constexpr std::array kSecondsBeforeMark{1.0f, 0.5f, 0.5f};

}  // namespace

void UseItemButton::Describe(Description& d) {
  d.Setting(FIELD(m_ItemNo));
  MentionItem(d, m_ItemNo);
  d.Setting(FIELD(m_OnPutItem));
  d.Setting(FIELD(m_OnDeleteItem));
  d.Setting(FIELD(m_OnSelectKaijo));
  d.Setting(FIELD(m_OnCinemaMode));
  m_DeleteCheckEvent.Describe(d, "m_OnDeleteCheckEvent", "m_DeleteCheckEventNo");
  m_Event.Describe(d, "m_OnEvent", "m_EventNo");
  m_SkipEvent.Describe(d, "m_OnSkipEvent", "m_SkipEventNo");
  m_UseItemSound.Describe(d, "m_OnUseItemSound", "m_UseItemSoundName");
  m_LockSound.Describe(d, "m_OnLockSound", "m_SoundName");
  m_Send.Describe(d, "m_OnSendMessage", "m_SendMessageTag", "m_SendMessage");
  m_ShikakeObjSend.DescribeDelayed(d);
  m_MoveScreen.Describe(d, "m_OnMoveScreen", "m_MoveScreenNo", "m_MoveScreenDelayTime");
  d.Message(METHOD(OnUseItemButton));
}

void UseItemButton::OnUseItemButton() {
  // The selection is tested before the events, so a wrong item still reaches the lock sound after
  // the spot is done, while the right one then does nothing.
  if (!IsItemSelected(m_ItemNo)) return m_LockSound.Play(*this);
  if (m_Event.IsSet() || m_SkipEvent.IsSet()) return;
  m_UseItemSound.Play(*this);
  SpendItem();
  m_Event.Save();
  if (m_OnCinemaMode) SendToUI("StartCinema");
  m_Send.Send(*this);
  m_ShikakeObjSend.SendAfterDelay(*this);
  m_MoveScreen.GoAfterDelay(*this);
}

void UseItemButton::SpendItem() const {
  // Putting and deleting are separate switches, and deleting is on by default. A spot that should
  // only put the item down needs m_OnDeleteItem off, or the inventory gets both messages.
  if (m_OnPutItem) SendToInventory("PutItem", m_ItemNo);
  if (m_OnDeleteItem) {
    // While the check event is awaited the item is kept, and it is not deselected either, because
    // that branch belongs to m_OnDeleteItem being off.
    if (!m_DeleteCheckEvent.IsAwaited()) SendToInventory("DeleteItem", m_ItemNo);
  } else if (m_OnSelectKaijo) {
    // The record and the cells are told separately; with only one of the two steps, the frame and
    // the saved state would disagree.
    ReturnToBar(Const::ItemInfo::SELECT_ITEM);
    SendToAll(Tag::kItemCell, "UnDispFrameImageFromZoomBoard");
  }
}

void SetItemButton::Describe(Description& d) {
  d.Setting(FIELD(m_ItemNo));
  MentionItem(d, m_ItemNo);
  d.Setting(FIELD(m_EventNo));
  MentionEvent(d, m_EventNo);
  m_ChangeItem.Describe(d, "m_ChangeItem", "m_ChangeItemNo");
  m_Sound.Describe(d, "m_OnPlaySound", "m_PlaySoundName");
  m_Send.Describe(d, "m_OnSendMessage", "m_SendMessageTag", "m_SendMessage");
  m_MoveScreen.Describe(d, "m_OnMoveScreen", "m_MoveScreenNo", "m_DelayTime");
  d.Setting(FIELD(m_OnCinema));
  d.Message(METHOD(OnSetItemButton));
}

void SetItemButton::OnSetItemButton() {
  // The event marks the place as filled, so a place with event number 0 never accepts an item.
  if (m_EventNo == 0 || IsEventSet(m_EventNo) || !IsItemSelected(m_ItemNo)) return;
  SpendItem();
  SaveEvent(m_EventNo);
  m_Sound.Play(*this);
  m_Send.Send(*this);
  if (m_MoveScreen.on) MoveOn();
}

void SetItemButton::SpendItem() const {
  if (!m_ChangeItem.on) return SendToInventory("DeleteItem", m_ItemNo);
  // The new item takes over the old one's slot and cell, so the bar keeps its order.
  SendToInventory("ChangeItem", ChangeItemInfo{m_ItemNo, m_ChangeItem.itemNo});
}

void SetItemButton::MoveOn() {
  // Reached only when a screen move is configured; without one, m_OnCinema has no effect.
  if (m_OnCinema) SendToUI("StartCinema");
  HideMoveButtons();
  m_MoveScreen.GoAfterAnyDelay(*this);
}

void UseKeyButton::Describe(Description& d) {
  d.Setting(FIELD(m_ItemKeyNo));
  MentionItem(d, m_ItemKeyNo);
  d.Setting(FIELD(m_UnlockEventNo));
  MentionEvent(d, m_UnlockEventNo);
  d.Setting(FIELD(m_UnlockScreenNo));
  d.Mentions("screen", m_UnlockScreenNo);
  d.Setting(FIELD(m_MoveScreenDelayTime));
  d.Setting(FIELD(m_OnSound));
  m_Send.Describe(d, "m_OnSendMessage", "m_SendTag", "m_SendMessage");
  m_ShikakeObjSend.DescribeDelayed(d);
  d.Message(METHOD(OnUseKeyButton));
}

// The selected key is the only condition. The unlock event is saved here but not tested.
void UseKeyButton::OnUseKeyButton() {
  if (!IsItemSelected(m_ItemKeyNo)) return PlaySound("PlayLockKeySound");
  if (m_OnSound) PlaySound("PlayUnlockKeySound");
  SaveEvent(m_UnlockEventNo);
  SendToInventory("DeleteItem", m_ItemKeyNo);
  m_Send.Send(*this);
  m_ShikakeObjSend.SendAfterDelay(*this);
  SendToUI("StartCinema");
  GoToScreenAfter(m_MoveScreenDelayTime, m_UnlockScreenNo);
}

void FukidashiController::Describe(Description& d) {
  d.Setting(FIELD(m_WatasuItemNo));
  MentionItem(d, m_WatasuItemNo);
  d.Setting(FIELD(m_EventNo));
  MentionEvent(d, m_EventNo);
  m_Send.Describe(d, "m_OnSendMessage", "m_TagName", "m_SendMessage");
  m_MoveScreen.Describe(d, "m_OnMoveScreen", "m_ScreenNo", "m_DelayTime");
  d.Message(METHOD(OnItemButton));
}

void FukidashiController::Awake() {
  m_FukidashiObj = Find("FukidashiObj");
  // Hides the bubble before the first wait, so that it doesn't stand there in whatever state the
  // scene gave it.
  ShowMarks(0);
  StartSequence(CoDispFukidashi());
}

Sequence FukidashiController::CoDispFukidashi() {
  for (int shown = 0; shown < std::ssize(kSecondsBeforeMark) && !IsEventSet(m_EventNo); ++shown) {
    co_await Seconds(kSecondsBeforeMark[shown]);
    // The event is read again because the item may be handed over during the wait. Without this, a
    // mark due after OnItemButton has hidden the bubble would bring it back.
    ShowMarks(IsEventSet(m_EventNo) ? 0 : shown + 1);
  }
}

// The count is cumulative: 2 shows marks 1 and 2 and hides 3, and 0 hides the bubble itself as
// well.
void FukidashiController::ShowMarks(int count) {
  m_FukidashiObj->SetActive(count > 0);
  for (int mark = 1; mark <= std::ssize(kSecondsBeforeMark); ++mark)
    m_FukidashiObj->Find("FukidashiImage" + std::to_string(mark))->SetActive(mark <= count);
}

void FukidashiController::OnItemButton() {
  if (!IsItemSelected(m_WatasuItemNo)) return;
  // Saving the event is also what ends CoDispFukidashi if it is still adding marks.
  SaveEvent(m_EventNo);
  SendToInventory("DeleteItem", m_WatasuItemNo);
  ShowMarks(0);
  m_Send.Send(*this);
  m_MoveScreen.GoAfterDelay(*this);
}

}  // namespace tarnwick
