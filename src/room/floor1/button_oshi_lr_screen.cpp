/*
 * Collects left and right presses in a list and checks it against a fixed answer of five. A press
 * pulses the button in the room and is recorded when the pulse ends, after which the guide marks
 * are repainted from the list. OK either solves the close-up or sounds the error and empties the
 * list.
 */
#include "room/floor1/button_oshi_lr_screen.h"

#include <algorithm>

#include "units/feedback.h"

namespace tarnwick {
namespace {

constexpr int kL = QuorShikakeButtonOshiLRScreen::CONST_LEFT;
constexpr int kR = QuorShikakeButtonOshiLRScreen::CONST_RIGHT;
constexpr std::array kAnswer{kR, kR, kL, kL, kR};

const char* ButtonPath(int buttonNo) {
  return buttonNo == kL ? "ShikakeObj/Shikake1F/quor_1f_shikake_LR_button_L"
                        : "ShikakeObj/Shikake1F/quor_1f_shikake_LR_button_R";
}

}  // namespace

void QuorShikakeButtonOshiLRScreen::Describe(Description& d) {
  CloseUp::Describe(d);
  DescribeArrival(d);
  d.Setting(FIELD(m_ScaleUpSize));
  d.Setting(FIELD(m_GuideColorOnRed));
  d.Setting(FIELD(m_GuideColorOffRed));
  d.Setting(FIELD(m_GuideColorOnBlue));
  d.Setting(FIELD(m_GuideColorOffBlue));
  d.Message("OnLeftButton", [this] { ButtonProc(CONST_LEFT); });
  d.Message("OnRightButton", [this] { ButtonProc(CONST_RIGHT); });
  d.Message(METHOD(OnOKButton));
  GuideMarks::DescribeChildren(d, kAnswer.size());
  for (const int buttonNo : {kL, kR}) d.Finds(Tag::kRoomController, ButtonPath(buttonNo));
}

void QuorShikakeButtonOshiLRScreen::Awake() {
  ShowButtons(false);
  m_Marks.Find(Self(), kAnswer.size());
  ClearAngo();
}

void QuorShikakeButtonOshiLRScreen::ButtonProc(int buttonNo) {
  if (!BeginPress()) return;
  PlaySound("PlayButtonTapSound");
  // The press ends only when the pulse does, so entries are recorded one by one in the order
  // tapped.
  Pulse(*FindInRoom(ButtonPath(buttonNo)), m_ScaleUpSize).OnComplete(*this, [this, buttonNo] {
    SetAngo(buttonNo);
    EndPress();
  });
}

void QuorShikakeButtonOshiLRScreen::SetAngo(int buttonNo) {
  // A full list starts over: a sixth press clears the five entries and becomes the first of a new
  // try.
  if (m_InputAngoTBL.size() == kAnswer.size()) m_InputAngoTBL.clear();
  m_InputAngoTBL.push_back(buttonNo);
  PaintMarks();
}

void QuorShikakeButtonOshiLRScreen::ClearAngo() {
  m_InputAngoTBL.clear();
  PaintMarks();
}

// Red and blue by turns, like the creatures.
void QuorShikakeButtonOshiLRScreen::PaintMarks() const {
  // Marks below the list's size are lit. After two presses, marks 0 (red) and 1 (blue) are lit and
  // 2 to 4 are unlit.
  for (size_t i = 0; i < kAnswer.size(); ++i) {
    const bool filled = i < m_InputAngoTBL.size();
    const Color red = filled ? m_GuideColorOnRed : m_GuideColorOffRed;
    const Color blue = filled ? m_GuideColorOnBlue : m_GuideColorOffBlue;
    m_Marks.Paint(i, filled, i % 2 == 0 ? red : blue);
  }
}

void QuorShikakeButtonOshiLRScreen::OnOKButton() {
  const bool cluesSeen = AllEventsSet({Event::kFriezeSeen, Event::kBookPage2Read});
  // The comparison includes length, so four correct presses still fail. Without both clues even
  // the right sequence is refused.
  if (cluesSeen && std::ranges::equal(m_InputAngoTBL, kAnswer)) return Solve();
  PlayWrongAnswerSound();
  ClearAngo();
}

}  // namespace tarnwick
