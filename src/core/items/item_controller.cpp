/*
 * Carries out the inventory's messages by changing GameRecord and then the cells in the bar.
 * Taking ends in AddToBar, which makes a cell only once a slot is found; putting and deleting end
 * in RemoveItem, which tells the existing cells. The crystals taken through GetItem share one
 * cell, numbered CRYSTAL_KANRI, and a count. InitItemProc rebuilds the bar from the record, and
 * Awake has to come first because it finds the bar.
 */
#include "core/items/item_controller.h"

#include <algorithm>

#include "core/items/item_slots.h"
#include "core/screens/pos_data.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"

namespace tarnwick {
namespace {

using namespace Const::ItemInfo;
using Const::Item::CRYSTAL_KANRI;

constexpr float kItemFieldOfView = 30;
constexpr float kItemFieldOfView919 = 36;

template <class Entry>
Entry EntryOrEmpty(const std::vector<Entry>& entries, int itemNo) {
  // Only the upper end is tested: with 40 entries, item 39 gets the last one and item 40 an empty
  // one, while a negative number makes at() throw.
  return itemNo < std::ssize(entries) ? entries.at(itemNo) : Entry{};
}

ZoomItemInfo JustTaken(int itemNo) { return {itemNo, Const::ZoomItemType::GET_ITEM}; }

}  // namespace

ItemController& ItemController::Of(World& world) {
  return *world.FindWithTag(Tag::kItemController)->Get<ItemController>();
}

void ItemController::Describe(Description& d) {
  d.Setting(FIELD(m_ItemTemplate));
  d.Setting(FIELD(m_ItemImageSprite));
  d.Setting(FIELD(m_StudioOrvaneLogoMarkSprite));
  d.Setting(FIELD(m_ItemCellTemplate));
  d.Setting(FIELD(m_ItemCellCrystalTemplate));
  // The settings count from 1 and the array from 0, so index 0 is filled from
  // m_ItemCellShikakeCoin1Template.
  for (int i = 0; i < kRingCoinCount; ++i)
    d.Setting("m_ItemCellShikakeCoin" + std::to_string(i + 1) + "Template", m_ItemCellShikakeCoinTemplate[i]);
  d.Setting(FIELD(m_ItemFrameBGColor));
  d.Setting(FIELD(m_ItemFrameBGSecondColor));
  DescribeMessages(d);
}

void ItemController::DescribeMessages(Description& d) {
  d.Message(METHOD(InitItemProc));
  d.Message(METHOD(GetItem));
  d.Message(METHOD(GetItemSoundNashi));
  d.Message(METHOD(GetAgainItem));
  d.Message(METHOD(ChangeItem));
  d.Message(METHOD(PutItem));
  d.Message(METHOD(PutItem2));
  d.Message(METHOD(DeleteItem));
  d.Message(METHOD(DispZoomItem));
  d.Message(METHOD(DeleteZoomItem));
  d.Message("SetActiveItemSlot", &m_Bar, &ItemBar::SetActive);
  d.Message("SetItemFrameBGColor", [this] { m_Bar.SetColor(m_ItemFrameBGColor); });
  d.Message("SetItemFrameBGColorSecond", [this] { m_Bar.SetColor(m_ItemFrameBGSecondColor); });
  d.Message("DispItemCellForScreenShot", [this] { m_Bar.SetCellsActive(true); });
  d.Message("UnDispItemCellForScreenShot", [this] { m_Bar.SetCellsActive(false); });
}

Picture ItemController::GetItemImage(int itemNo) const {
  // A number past the list and an empty entry within it both lead to the mark.
  const Picture picture = EntryOrEmpty(m_ItemImageSprite, itemNo);
  return picture ? picture : m_StudioOrvaneLogoMarkSprite;
}

void ItemController::Awake() {
  m_Bar = ItemBar(*FindInUI("GameUIObj/GameUIItemCanvas/ItemObj"));
  m_Bar.SetActive(true);
}

void ItemController::InitItemProc() {
  ResetItemCamera();
  m_Bar.SetActive(true);
  m_Bar.SetColor(m_ItemFrameBGColor);
  m_Bar.Content().DestroyChildren();
  // These items already hold their slots. AddToBar would claim a second slot for each.
  for (int itemNo : ItemsInBar()) CreateCell(itemNo);
  m_Bar.LayOut();
}

void ItemController::ResetItemCamera() const {
  Camera& camera = *ItemCameraGroup().Find("ItemCamera")->Get<Camera>();
  camera.fieldOfView = GameRecord::onAspect919 ? kItemFieldOfView919 : kItemFieldOfView;
  for (const Ref<Object>& model : ItemCameraGroup().Find("itemObj")->Children()) model->SetActive(false);
  ItemCameraGroup().SetActive(false);
}

// Only this way in tells crystals apart. GetItemSoundNashi and GetAgainItem treat whatever number
// they get as an ordinary item.
void ItemController::GetItem(int itemNo) {
  PlayOwnSound();
  IsCrystal(itemNo) ? GetCrystal(itemNo) : GetItemSoundNashi(itemNo);
}

void ItemController::GetItemSoundNashi(int itemNo) {
  GetAgainItem(itemNo);
  SendToUI("DispZoomItemBoard", JustTaken(itemNo));
}

void ItemController::GetAgainItem(int itemNo) {
  SaveItemState(itemNo, GET_ITEM);
  AddToBar(itemNo);
}

void ItemController::GetCrystal(int itemNo) {
  // This has to be asked before the next line sets GET_ITEM, or the first crystal would get no
  // cell. The second crystal finds GET_ITEM here and only raises the count; after the last one is
  // deleted, the next gets a cell again.
  if (CanBeTaken(CRYSTAL_KANRI)) AddToBar(CRYSTAL_KANRI);
  GameRecord::itemInfo[CRYSTAL_KANRI] = GET_ITEM;
  SaveItemState(itemNo, GET_ITEM);
  SaveCrystalCount(GameRecord::crystalCount + 1);
  SendToUI("DispZoomItemBoard", JustTaken(CRYSTAL_KANRI));
}

void ItemController::AddToBar(int itemNo) {
  // A full bar gives no slot, and then no cell is made either.
  if (TakeSlot(itemNo)) CreateCell(itemNo);
  m_Bar.LayOut();
}

void ItemController::CreateCell(int itemNo) {
  if (IsRingCoin(itemNo)) {
    // A ring coin's cell is sent no number, since each coin has its own template: item 35 takes
    // index 35 - 34 = 1.
    Instantiate(m_ItemCellShikakeCoinTemplate[itemNo - kFirstRingCoinItem], m_Bar.Content());
  } else {
    const Template& cell = itemNo == CRYSTAL_KANRI ? m_ItemCellCrystalTemplate : m_ItemCellTemplate;
    Instantiate(cell, m_Bar.Content())->Send("SetItemNo", itemNo);
  }
}

void ItemController::ChangeItem(const ChangeItemInfo& change) {
  ChangeItemInBar(GetWorld(), change, GET_ITEM);
}

void ItemController::DeleteItem(int itemNo) {
  // The count is lowered first because the next line reads the new value. From 2 it falls to 1 and
  // the cell stays; from 1 it falls to 0 and the cell goes.
  if (itemNo == CRYSTAL_KANRI) SaveCrystalCount(std::max(GameRecord::crystalCount - 1, 0));
  if (itemNo != CRYSTAL_KANRI || GameRecord::crystalCount == 0) RemoveItem(itemNo, DELETE_ITEM);
}

void ItemController::RemoveItem(int itemNo, int state) {
  SaveItemState(itemNo, state);
  SendToAll(Tag::kItemCell, "DeleteItem", itemNo);
  m_Bar.LayOut();
}

void ItemController::SaveCrystalCount(int count) {
  GameRecord::crystalCount = count;
  GameRecord::Store(Const::PlayerPrefsKey::CrystalCount);
  // The message is optional because ordinary cells carry the same tag but have no count to show.
  SendToAllOptional(Tag::kItemCell, "SetCrystalCount");
}

void ItemController::DispZoomItem(int itemNo) {
  const Template model = EntryOrEmpty(m_ItemTemplate, itemNo);
  // The reference is overwritten even when the item has no model, so that ZoomModel never hands
  // out the previous item's. The previous model itself is removed by DeleteZoomItem, not here.
  m_ItemObj = model ? Instantiate(model, *ItemCameraGroup().Find("itemObj")) : nullptr;
  const ItemPosRow* row = PosData::Of(GetWorld()).FindItemPos(itemNo);
  if (m_ItemObj && row) m_ItemObj->SetLocalPose(row->ToPose());
}

}  // namespace tarnwick
