/*
 * Adapts the press sequences to their differing sets of buttons: where the room buttons' paths
 * come from, and how taps reach ButtonProc. The six-button unit instead keeps a sliding window of
 * its latest presses in m_Input.
 */
#include "units/press/sequence_units.h"

#include <fmt/core.h>
#include <algorithm>

namespace tarnwick {

void UnitShikakeButtonOshi2UI::HideControls() {
  SequenceUnit::HideControls();
  Find("GuideObj")->SetActive(false);
}

UnitShikakeButtonOshi9::UnitShikakeButtonOshi9()
    : SequenceUnit({.answer = "m_Kaito", .press = PressIn(0.05f)}, 6) {
  m_Parts.AddPathList("m_ButtonPass", kOnePerPath);
}

void UnitShikakeButtonOshi9::DescribeTaps(Description& d) {
  d.Requires(Count() <= 9, "it has more than nine buttons");
  // Each handler holds its own copy of i. The limit of nine keeps the message numbers to one
  // digit, 0 to 8.
  for (int i = 0; i < Count(); ++i) d.Message(fmt::format("OnButton{}", i), [=, this] { ButtonProc(i); });
}

UnitShikakeButtonOshiScaleUp::UnitShikakeButtonOshiScaleUp()
    : SequenceUnit(
          {.hint = Form::EmptyList, .tag = "m_TagName", .press = ScalePulse(1.2f), .deletes = Form::Single},
          1) {
  m_Parts.AddPathList("m_ButtonPass", kOnePerPath);
}

void UnitShikakeButtonOshiScaleUp::DescribeTaps(Description& d) {
  d.Setting(FIELD(m_Button));
  // WireTaps dereferences every entry, so none may be empty.
  d.Requires(std::ranges::none_of(m_Button, std::logical_not()), "m_Button lacks a button");
  d.Requires(std::ssize(m_Button) <= Count(), "a screen button has no room button");
  // Answers count buttons from 1, so with three screen buttons 1 to 3 are allowed.
  d.Requires(AllWithin(m_Answer, 1, std::ssize(m_Button)),
             "the answer needs a screen button that is not there");
}

void UnitShikakeButtonOshiScaleUp::WireTaps() {
  for (int i = 0; i < std::ssize(m_Button); ++i)
    m_Button[i]->AddListener(*this, [=, this] { ButtonProc(i); });
}

UnitShikakeButtonOshi6::UnitShikakeButtonOshi6() : CodeUnit({.count = 6, .press = PressIn(0.05f).Level()}) {
  m_Parts.AddNumberedPaths("m_Button", Count());
}

void UnitShikakeButtonOshi6::Prepare() {
  CodeUnit::Prepare();
  // Fills the window with six empty entries, so that SetAngo has a first one to erase from the
  // start.
  ClearAngo();
}

bool UnitShikakeButtonOshi6::CanEnter(std::span<const int> answer) const {
  return answer.size() >= kWindow && AllWithin(answer.first(kWindow), 1, Count());
}

void UnitShikakeButtonOshi6::SetAngo(int buttonNo) {
  // Dropping the oldest press keeps the length at six: {1, 2, 3, 4, 5, 6} becomes {2, 3, 4, 5, 6,
  // 3} when buttonNo is 2.
  m_Input.erase(m_Input.begin());
  m_Input.push_back(buttonNo + 1);
}

DirectionUnit::DirectionUnit(const UnitTraits& traits) : SequenceUnit(traits, 7) {
  // The order of kDirections fixes each button's number, and a smaller count takes only the first
  // names.
  for (int i = 0; i < Count(); ++i) m_Parts.AddPath(fmt::format("m_{}ButtonPass", kDirections.at(i)));
}

}  // namespace tarnwick
