#pragma once

#include "core/game_component.h"
#include "core/items/item_info.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

namespace tarnwick {

/// One item in the bar. The first tap selects it, the second opens its zoom board.
class ItemCell : public GameComponent {
 public:
  void Describe(Description& d) override;

  int ItemNo() const { return m_ItemNo; }

 protected:
  void Start() override { UnDispFrameImage(); }

 private:
  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;

  void SetItemNo(int itemNo);
  void ChangeItemImage(const ChangeItemInfo& change);
  void ReplaceItemNo(const ChangeItemInfo& change);
  void DeleteItem(int itemNo);
  void OnItemButton();
  void Select();
  void Zoom();
  void UnDispFrameImage();
  void UnDispFrameImageFromZoomBoard();

  int m_ItemNo = 0;
  Color m_FrameWakuImageOnColor = kWhite;

  Ref<Image> m_ItemImage;
  Ref<Object> m_FrameImageObj;
  Ref<Image> m_FrameWakuImage;
  bool m_OnKaiten = false;  ///< The frame spins.
};

/// The one cell that stands for all crystals, with their number.
class QuorItemCellCrystal : public ItemCell {
 public:
  void Describe(Description& d) override;

 private:
  void Start() override;
  void SetCrystalCount();

  Ref<Text> m_CrystalCountText;
  Ref<Object> m_CircleImageObj;
};

/// The cell of a ring coin, whose inner ring stands as it was turned.
class QuorItemCellShikakeCoin : public ItemCell {
 public:
  void Describe(Description& d) override;

 private:
  void Start() override;
  void SetKaitenUchigawaCoin();

  int m_ShikakeCoinIndex = 0;
  Ref<Object> m_ItemImageNakaObj;
};

/// Shows an item's picture in its object's image.
class ItemImage : public Component {
 public:
  void Describe(Description& d) override { d.Setting(FIELD(m_ItemNo)); }

 private:
  void OnEnable() override;

  int m_ItemNo = 0;
};

}  // namespace tarnwick
