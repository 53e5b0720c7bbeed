/*
 * Builds the zoom boards in layers, each of which adds its own step to Awake, Start or CloseProc
 * and calls the layer below for the rest. The base takes the menu buttons away in Start and brings
 * them back in CloseProc, so an override that left out the base call would upset that pair. Model
 * boards likewise switch the item camera group on in Awake and off in CloseProc.
 */
#include "core/zoom/zoom_board.h"

#include "core/items/item_controller.h"
#include "core/items/item_slots.h"
#include "core/screens/pos_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"

namespace tarnwick {

void ZoomBoard::Describe(Description& d) {
  d.Setting(FIELD(m_CloseImageObj));
  d.Message(METHOD(OnCloseButton));
}

void ZoomBoard::Awake() {
  if (!m_CloseImageObj) m_CloseImageObj = Find("CloseButton/Image");
}

void ZoomBoard::OnCloseButton() {
  // CloseProc is virtual, so the clean-up of the actual board runs here, from its topmost layer
  // down.
  CloseBoard(*m_CloseImageObj, {}, [this] { CloseProc(); });
}

void ZoomBookBoard::Start() {
  ZoomBoard::Start();
  PlaySound("PlayBookTurnPageSound");
}

void ZoomMemoBoard::Describe(Description& d) {
  ZoomBoard::Describe(d);
  m_Event.Describe(d, "m_OnEvent", "m_EventNo");
}

void ZoomMemoBoard::Start() {
  ZoomBoard::Start();
  PlaySound("PlayOpenMemoSound");
  m_Event.Save();
}

void InventoryZoomBoard::Describe(Description& d) {
  ZoomBoard::Describe(d);
  d.Message(METHOD(DispItem));
  d.Message(METHOD(OnItemButton));
}

void InventoryZoomBoard::CloseProc() {
  ReturnToBar(Const::ItemInfo::ZOOM_ITEM);
  SendToAll(Tag::kItemCell, "UnDispFrameImageFromZoomBoard");
  ZoomBoard::CloseProc();
}

void InventoryZoomBoard::ShowPicture(Image& image) const {
  image.SetPicture(ItemController::Of(GetWorld()).GetItemImage(m_ItemNo));
}

void ZoomItemBoard::Describe(Description& d) {
  InventoryZoomBoard::Describe(d);
  d.Setting(FIELD(m_ItemImage));
}

void ZoomItemBoard::DispItem(const ZoomItemInfo& info) {
  m_ItemNo = info.itemNo;
  ShowPicture(*m_ItemImage);
  // An item without a size row leaves the image at the size it has.
  if (const ItemSizeRow* row = PosData::Of(GetWorld()).FindItemSize(m_ItemNo))
    Find("ItemImage")->Get<RectTransform>()->size = Vec2(row->zoomsizex, row->zoomsizey);
}

void ModelZoomBoard::Awake() {
  InventoryZoomBoard::Awake();
  m_CloseButtonObj = Find("CloseButton");
  ItemController::Of(GetWorld()).ItemCameraGroup().SetActive(true);
}

void ModelZoomBoard::CloseProc() {
  InventoryZoomBoard::CloseProc();
  SendToInventory("DeleteZoomItem");
  ItemController::Of(GetWorld()).ItemCameraGroup().SetActive(false);
}

// Deleting comes first so that a second call, as when the scroll is unrolled, does not leave two
// models. The model is fetched last, since m_ItemObj would otherwise still refer to the earlier
// one.
void ModelZoomBoard::ShowModel() {
  SendToInventory("DeleteZoomItem");
  SendToInventory("DispZoomItem", m_ItemNo);
  m_ItemObj = ItemController::Of(GetWorld()).ZoomModel();
}

}  // namespace tarnwick
