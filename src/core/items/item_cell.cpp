/*
 * Shows one held item in the inventory bar and reacts to taps on it: the first selects the item,
 * the next zooms it. The selection itself lives in the item's state in the game record, while
 * m_OnKaiten only tells whether this cell's frame is lit and turning. Changes arrive as messages
 * with an item number, which a cell compares with its own before acting. Awake has to find the
 * child images before those messages can use them.
 */
#include "core/items/item_cell.h"

#include "core/items/item_controller.h"
#include "core/items/item_slots.h"
#include "core/screens/pos_data.h"
#include "engine/canvas/rect_transform.h"

namespace tarnwick {
namespace {

using namespace Const::ItemInfo;

constexpr Color CONST_OFF_COLOR = kWhite;
constexpr Vec3 kSpinPerStep{0, 0, -2};

}  // namespace

void ItemCell::Describe(Description& d) {
  d.Setting(FIELD(m_ItemNo));
  d.Setting(FIELD(m_FrameWakuImageOnColor));
  d.Message(METHOD(SetItemNo));
  d.Message(METHOD(ChangeItemImage));
  d.Message(METHOD(ReplaceItemNo));
  d.Message(METHOD(DeleteItem));
  // A second message name for the same handler.
  d.Message("DeleteItemPointingAtItemNo", this, &ItemCell::DeleteItem);
  d.Message(METHOD(OnItemButton));
  d.Message(METHOD(UnDispFrameImage));
  d.Message(METHOD(UnDispFrameImageFromZoomBoard));
}

void ItemCell::Awake() {
  m_ItemImage = Find("ItemImage")->Get<Image>();
  m_FrameImageObj = Find("FrameImage");
  m_FrameWakuImage = Find("FrameImage/FrameWakuImage")->Get<Image>();
}

void ItemCell::OnEnable() {
  // The selection may have ended while the cell was inactive, so a frame still lit from before is
  // put out here.
  if (m_OnKaiten && !IsItemSelected(m_ItemNo)) UnDispFrameImage();
}

void ItemCell::FixedUpdate() {
  if (m_OnKaiten) m_FrameImageObj->Rotate(kSpinPerStep);
}

void ItemCell::SetItemNo(int itemNo) {
  m_ItemNo = itemNo;
  m_ItemImage->SetPicture(ItemController::Of(GetWorld()).GetItemImage(itemNo));
  // An item without a size row keeps the size that the image already has.
  if (const ItemSizeRow* row = PosData::Of(GetWorld()).FindItemSize(itemNo))
    m_ItemImage->Self().Get<RectTransform>()->size = Vec2(row->sizex, row->sizey);
}

void ItemCell::ChangeItemImage(const ChangeItemInfo& change) {
  if (m_ItemNo != change.beforeItemNo) return;
  SetItemNo(change.afterItemNo);
  // Read after SetItemNo, so this is the new item's state: one that is held but not selected loses
  // the frame.
  if (ItemState(m_ItemNo) == GET_ITEM) UnDispFrameImage();
}

// Changes the number only; the picture stays, unlike in ChangeItemImage.
void ItemCell::ReplaceItemNo(const ChangeItemInfo& change) {
  if (m_ItemNo == change.beforeItemNo) m_ItemNo = change.afterItemNo;
}

void ItemCell::DeleteItem(int itemNo) {
  if (itemNo != m_ItemNo) return;
  // The slot is emptied before the cell goes, so that it does not go on naming an item without a
  // cell.
  ReplaceInSlot(itemNo, kEmptySlot);
  Self().Destroy();
}

void ItemCell::OnItemButton() {
  if (GameRecord::onMoveLock) return;
  PlaySound("PlaySystemButtonTapSound");
  // In a state that is neither GET_ITEM nor selected, the tap makes its sound and does nothing
  // more.
  if (ItemState(m_ItemNo) == GET_ITEM) return Select();
  if (IsItemSelected(m_ItemNo)) Zoom();
}

void ItemCell::Select() {
  // Comes before this cell lights its own frame, because the message would put it out again if the
  // cell has the tag itself.
  SendToAll(Tag::kItemCell, "UnDispFrameImage");
  // Called while this item is still in GET_ITEM, before its new state is saved below.
  ReturnToBar(SELECT_ITEM);
  m_FrameWakuImage->SetColor(m_FrameWakuImageOnColor);
  m_FrameImageObj->SetActive(true);
  m_OnKaiten = true;
  SaveItemState(m_ItemNo, SELECT_ITEM);
}

void ItemCell::Zoom() {
  ReturnToBar(ZOOM_ITEM);
  // Saved before the board is called up, so whatever handles that message already finds ZOOM_ITEM.
  SaveItemState(m_ItemNo, ZOOM_ITEM);
  SendToUI("DispZoomItemBoard", ZoomItemInfo{m_ItemNo, Const::ZoomItemType::ZOOM_ITEM});
}

// Resets the look and m_OnKaiten but leaves the item's state alone. The angle returns to zero, so
// the next selection starts turning from there.
void ItemCell::UnDispFrameImage() {
  m_FrameWakuImage->SetColor(CONST_OFF_COLOR);
  m_FrameImageObj->SetActive(false);
  m_FrameImageObj->SetLocalEuler(Vec3(0));
  m_OnKaiten = false;
}

// Gives up the selection as well: back in GET_ITEM, the item is selected by the next tap instead
// of zoomed.
void ItemCell::UnDispFrameImageFromZoomBoard() {
  if (IsItemSelected(m_ItemNo)) SaveItemState(m_ItemNo, GET_ITEM);
  UnDispFrameImage();
}

void QuorItemCellCrystal::Describe(Description& d) {
  ItemCell::Describe(d);
  d.Setting(FIELD(m_CrystalCountText));
  d.Setting(FIELD(m_CircleImageObj));
  d.Message(METHOD(SetCrystalCount));
}

void QuorItemCellCrystal::Start() {
  ItemCell::Start();
  SetCrystalCount();
}

// Start calls this once; a later change of the count shows only after the message is sent. The
// circle is hidden for a count of 1 and appears from 2.
void QuorItemCellCrystal::SetCrystalCount() {
  m_CrystalCountText->SetText(std::to_string(GameRecord::crystalCount));
  m_CircleImageObj->SetActive(GameRecord::crystalCount > 1);
}

void QuorItemCellShikakeCoin::Describe(Description& d) {
  ItemCell::Describe(d);
  d.Setting(FIELD(m_ShikakeCoinIndex));
  d.Setting(FIELD(m_ItemImageNakaObj));
  d.Message(METHOD(SetKaitenUchigawaCoin));
}

void QuorItemCellShikakeCoin::Start() {
  ItemCell::Start();
  SetKaitenUchigawaCoin();
}

void QuorItemCellShikakeCoin::SetKaitenUchigawaCoin() {
  // The sign is turned round: a ring angle of 90 becomes -90 about the z axis.
  m_ItemImageNakaObj->SetLocalEuler({0, 0, -CoinRingAngle(m_ShikakeCoinIndex)});
}

// Fetches the picture anew at each enabling.
void ItemImage::OnEnable() {
  Self().Get<Image>()->SetPicture(ItemController::Of(GetWorld()).GetItemImage(m_ItemNo));
}

}  // namespace tarnwick
