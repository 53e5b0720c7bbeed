#pragma once

#include <vector>

#include "core/game_component.h"
#include "core/items/item_bar.h"
#include "core/items/item_info.h"

namespace tarnwick {

/// The inventory: takes, puts and deletes items, counts the crystals, and keeps the bar in step with the
/// record. It also holds the camera under which a zoom board shows an item's model.
class ItemController : public GameComponent {
 public:
  static ItemController& Of(World& world);

  void Describe(Description& d) override;

  /// The maker's mark for an item without a picture.
  Picture GetItemImage(int itemNo) const;

  Object& ItemCameraGroup() const { return *Find("ItemCameraGrp"); }
  /// The model that "DispZoomItem" made last; empty if its item has none.
  Ref<Object> ZoomModel() const { return m_ItemObj; }

 private:
  void Awake() override;

  void DescribeMessages(Description& d);
  void InitItemProc();
  void ResetItemCamera() const;

  void GetItem(int itemNo);
  void GetItemSoundNashi(int itemNo);
  void GetAgainItem(int itemNo);
  void GetCrystal(int itemNo);
  void AddToBar(int itemNo);
  void CreateCell(int itemNo);
  void ChangeItem(const ChangeItemInfo& change);
  void PutItem(int itemNo) { RemoveItem(itemNo, Const::ItemInfo::PUT_ITEM); }
  void PutItem2(int itemNo) { RemoveItem(itemNo, Const::ItemInfo::PUT_ITEM2); }
  void DeleteItem(int itemNo);
  void RemoveItem(int itemNo, int state);
  void SaveCrystalCount(int count);

  void DispZoomItem(int itemNo);
  void DeleteZoomItem() { Find("ItemCameraGrp/itemObj")->DestroyChildren(); }

  std::vector<Template> m_ItemTemplate;
  std::vector<Picture> m_ItemImageSprite;
  Picture m_StudioOrvaneLogoMarkSprite;
  Template m_ItemCellTemplate;
  Template m_ItemCellCrystalTemplate;
  std::array<Template, kRingCoinCount> m_ItemCellShikakeCoinTemplate;
  Color m_ItemFrameBGColor;
  Color m_ItemFrameBGSecondColor;

  ItemBar m_Bar;
  Ref<Object> m_ItemObj;
};

}  // namespace tarnwick
