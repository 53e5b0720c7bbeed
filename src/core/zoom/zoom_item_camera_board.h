#pragma once

#include "core/zoom/zoom_board.h"

namespace tarnwick {

/// The zoom board of every item but the book. A tap turns the magic key over, unrolls the scroll, or moves a
/// coin's ring on.
class ZoomItemCameraBoard : public ModelZoomBoard {
 public:
  void Describe(Description& d) override;

 private:
  void Awake() override;
  void DispItem(const ZoomItemInfo& info) override;
  void OnItemButton() override;

  void RaiseKey();
  void UnrollScroll();
  void TurnCoin();
  void SaveCoinTurn();
  int CoinIndex() const { return m_ItemNo - kFirstRingCoinItem; }
  Object& CoinRing() const;

  std::vector<int> m_DispImageItemNo;  ///< The items that are shown as flat pictures.
  bool m_OnZoomItem = false;           ///< The key has been raised.
};

}  // namespace tarnwick
