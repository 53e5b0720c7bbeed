/*
 * Steps the book through its states, one for each tap that is let through. Status 0 is the closed
 * book, 1 the opened cover, and 2 to 7 are the rows of the page table. Each step holds the press
 * for a set time, and taps within it change nothing.
 */
#include "core/zoom/zoom_item_book_board.h"

#include "engine/time/tweens.h"

namespace tarnwick {
namespace {

struct PageTurn {
  std::string_view trigger;
  std::optional<int> eventNo;
};

constexpr int kFirstPageStatus = 2;
constexpr std::array<PageTurn, 6> kPageTurns{{
    {"openPage1", 25},
    {"openPage2", 116},
    {"openPage3", 48},
    {"closePage3"},
    {"closePage2"},
    {"closePage1"},
}};
// 2 + 6 - 1 = 7, the row of closePage1.
constexpr int kLastPageStatus = kFirstPageStatus + std::ssize(kPageTurns) - 1;

constexpr Vec3 kOpenPosition{0.0597f, 0.1213f, 0.0978f};
constexpr Vec3 kOpenPosition12{0.0766f, -0.0414f, 0.0189f};
constexpr Vec3 kOpenEuler{86.858f, 86.983f, -92.175f};
constexpr float kLiftSeconds = 0.3f;
constexpr float kCoverSeconds = 0.6f;
constexpr float kPageSeconds = 0.8f;

}  // namespace

void ZoomItemBookBoard::DispItem(const ZoomItemInfo& info) {
  m_ItemNo = info.itemNo;
  ShowModel();
  m_BookAnimator = m_ItemObj->Get<Animator>();
  m_BookAnimator->Play("closeBookStatus");
  m_BookStatus = CONST_CLOSE_BOOK;
  m_CloseButtonObj->SetActive(true);
}

void ZoomItemBookBoard::OnItemButton() {
  if (!BeginPress()) return;
  PlaySound("PlayBookTurnPageSound");
  // After 7 comes 2 and not 0, so the cover stays open and openPage1 follows closePage1.
  m_BookStatus = m_BookStatus == kLastPageStatus ? kFirstPageStatus : m_BookStatus + 1;
  m_BookStatus < kFirstPageStatus ? OpenBook() : TurnPage();
}

void ZoomItemBookBoard::OpenBook() {
  // The press lasts 0.3 + 0.6 = 0.9 seconds, well beyond the lift itself.
  After(kLiftSeconds + kCoverSeconds, [this] { EndPress(); });
  m_BookAnimator->SetTrigger("openBook");
  MoveTo(*m_ItemObj, GameRecord::onAspect12 ? kOpenPosition12 : kOpenPosition, kLiftSeconds);
  TurnWorldTo(*m_ItemObj, kOpenEuler, kLiftSeconds);
}

void ZoomItemBookBoard::TurnPage() {
  const PageTurn& turn = kPageTurns.at(m_BookStatus - kFirstPageStatus);
  After(kPageSeconds, [this] { EndPress(); });
  m_BookAnimator->SetTrigger(turn.trigger);
  // The closing rows have no event; the opening ones save theirs again on every round.
  if (turn.eventNo) SaveEvent(*turn.eventNo);
}

}  // namespace tarnwick
