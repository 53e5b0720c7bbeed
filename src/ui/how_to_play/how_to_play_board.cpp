/*
 * Leafs through a fixed set of pages by switching one page object off and another on. Both arrow
 * buttons share TurnPage and differ only in the picture they press and the sign of their step.
 */
#include "ui/how_to_play/how_to_play_board.h"

#include "ui/layout.h"

namespace tarnwick {

void HowToPlayBoard::Describe(Description& d) {
  // Settings count from 1 and the table from 0, so m_Page1Obj fills entry 0 and m_Page5Obj entry
  // 4.
  for (int i = 0; i < kPageCount; ++i) d.Setting("m_Page" + std::to_string(i + 1) + "Obj", m_PageObjTable[i]);
  d.Setting(FIELD(m_LeftButtonObj));
  d.Setting(FIELD(m_RightButtonObj));
  d.Setting(FIELD(m_CloseButtonObj));
  d.Setting(FIELD(m_LeftButtonImageObj));
  d.Setting(FIELD(m_RightButtonImageObj));
  d.Setting(FIELD(m_CloseImageObj));
  d.Message("OnLeftButton", [this] { TurnPage(*m_LeftButtonImageObj, -1); });
  d.Message("OnRightButton", [this] { TurnPage(*m_RightButtonImageObj, +1); });
  d.Message("OnCloseButton", [this] { CloseBoard(*m_CloseImageObj); });
}

void HowToPlayBoard::Start() {
  if (!GameRecord::onAspect34) return;
  Place(m_LeftButtonObj, -310, -340);
  Place(m_RightButtonObj, 310, -340);
  Place(m_CloseButtonObj, 0, -340);
}

void HowToPlayBoard::TurnPage(Object& picture, int step) {
  Press(picture, {.seconds = 0.1f}, [this, step] {
    m_PageObjTable[m_PageNo]->SetActive(false);
    // Adding kPageCount keeps the left side from going negative: from entry 0 a step of -1 gives
    // (0 - 1 + 5) % 5 = 4, and from 4 a step of +1 gives 0.
    m_PageNo = (m_PageNo + step + kPageCount) % kPageCount;
    m_PageObjTable[m_PageNo]->SetActive(true);
  });
}

}  // namespace tarnwick
