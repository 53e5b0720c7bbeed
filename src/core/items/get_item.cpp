/*
 * Lets the player take items and keeps the room's objects in step with what has been taken. An
 * accepted tap on a GetItemButton records its event, passes the item to the inventory and tells
 * the GetItemController by tag to hide the item's object. The controller can also set all its
 * objects afresh from the item states.
 */
#include "core/items/get_item.h"

#include "core/items/item_slots.h"
#include "engine/canvas/image.h"

namespace tarnwick {

void GetItemButton::Describe(Description& d) {
  d.Setting(FIELD(m_ItemNo));
  MentionItem(d, m_ItemNo);
  DescribeConditions(d);
  d.Setting(FIELD(m_OnDeleteUseItem));
  m_Send.Describe(d, "m_OnSendMessage", "m_SendMessageTag", "m_SendMessage");
  m_ShikakeObjSend.DescribeDelayed(d);
  m_MoveScreen.Describe(d, "m_OnMoveScreen", "m_MoveScreenNo");
  d.Message(METHOD(OnGetItemButton));
}

void GetItemButton::DescribeConditions(Description& d) {
  m_Event.Describe(d, "m_OnEvent", "m_EventNo");
  m_UseItem.Describe(d, "m_OnUseItem", "m_UseItemNo");
  m_EndEvent.Describe(d, "m_OnEndEvent", "m_EndEventNo");
  m_NotGetEvent.Describe(d, "m_OnNotGetEvent", "m_NotGetEventNo");
  m_DisableEvent.Describe(d, "m_OnDisableRaycast", "m_DisableEventNo");
  m_EnableEvent.Describe(d, "m_OnEnableEvent", "m_EnableEventNo");
  d.Setting(FIELD(m_OnDelayEnable));
  d.Setting(FIELD(m_OnDelayEnableTime));
}

void GetItemButton::Awake() {
  // An enable event, if switched on, decides alone. Otherwise the area starts open unless its
  // disable event is set or a delay is on.
  SetTakesTaps(m_EnableEvent.on ? m_EnableEvent.IsSet() : !m_DisableEvent.IsSet() && !m_OnDelayEnable);
  // No timer starts if the disable event is already set, since it would open the area again.
  if (m_OnDelayEnable && !m_DisableEvent.IsSet()) After(m_OnDelayEnableTime, [this] { SetTakesTaps(true); });
}

void GetItemButton::SetTakesTaps(bool takesTaps) const { Self().Get<Image>()->SetTakesTaps(takesTaps); }

void GetItemButton::OnGetItemButton() {
  if (Refuses()) return;
  m_Event.Save();
  m_MoveScreen.Go(*this);
  SendToInventory("GetItem", m_ItemNo);
  SendToAll(Tag::kGetItemController, "UnDispGetItem", m_ItemNo);
  if (m_UseItem.on && m_OnDeleteUseItem) SendToInventory("DeleteItem", m_UseItem.itemNo);
  // Checked after m_Event.Save, so a disable event with the same number as the one just saved
  // closes the area at once.
  if (m_DisableEvent.IsSet()) SetTakesTaps(false);
  m_Send.Send(*this);
  m_ShikakeObjSend.SendAfterDelay(*this);
}

// One reason is enough to refuse, and a refused tap changes nothing. The event that a successful
// tap saves is among the reasons, so it also blocks a second take.
bool GetItemButton::Refuses() const {
  return GameRecord::onMoveLock || !CanBeTaken(m_ItemNo) || m_Event.IsSet() || m_UseItem.IsAwaited() ||
         m_EndEvent.IsAwaited() || m_NotGetEvent.IsSet();
}

void GetItemController::Describe(Description& d) {
  d.Setting(FIELD(m_GetItemObj));
  d.Message(METHOD(InitGetItemController));
  d.Message(METHOD(UnDispGetItem));
}

void GetItemController::InitGetItemController() {
  for (int itemNo = 0; itemNo < std::ssize(m_GetItemObj); ++itemNo) {
    // The index is the item number, and an empty entry stands for an item without an object here.
    if (m_GetItemObj[itemNo]) m_GetItemObj[itemNo]->SetActive(ItemState(itemNo) == Const::ItemInfo::NO_ITEM);
  }
}

void GetItemController::UnDispGetItem(int itemNo) {
  // A number past the end of the list is ignored, but a negative one makes at() throw.
  if (itemNo < std::ssize(m_GetItemObj) && m_GetItemObj.at(itemNo)) m_GetItemObj[itemNo]->SetActive(false);
}

void AutoDispItemImage::Start() {
  // Decided in Start alone; this class does not react to an item taken later.
  if (ItemState(m_ItemNo) != Const::ItemInfo::NO_ITEM) Self().SetActive(false);
}

}  // namespace tarnwick
