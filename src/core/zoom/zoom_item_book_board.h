#pragma once

#include "core/zoom/zoom_board.h"
#include "engine/animation/animator.h"

namespace tarnwick {

/// The book's zoom board. The first tap opens it; further ones leaf to its end and back, over and over.
class ZoomItemBookBoard : public ModelZoomBoard {
 private:
  static constexpr int CONST_CLOSE_BOOK = 0;

  void DispItem(const ZoomItemInfo& info) override;
  void OnItemButton() override;

  void OpenBook();
  void TurnPage();

  Ref<Animator> m_BookAnimator;
  int m_BookStatus = CONST_CLOSE_BOOK;
};

}  // namespace tarnwick
