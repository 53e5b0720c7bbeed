/*
 * Carries a puzzle with buttons from tap to verdict. A tap reaches ButtonProc, which enters it at
 * once or, for a button that moves, at the moment its press style names; the subclass's SetAngo
 * does the entering. OK solves the unit if the hint's events are set and the input matches, and
 * otherwise plays the wrong-answer sound and calls ClearAngo.
 */
#include "units/code_unit.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "units/feedback.h"
#include "units/numbered.h"

namespace tarnwick {

CodeUnit::CodeUnit(const UnitTraits& traits)
    : Unit(traits), m_Answer(std::max(traits.count, 1)), m_Hint(traits.hint), m_Feedback(traits.press) {}

void CodeUnit::Describe(Description& d) {
  Unit::Describe(d);
  m_Hint.Describe(d, "m_OnHint", "m_HintNo", kEventCount);
  m_Feedback.Describe(d);
  DescribeTaps(d);
  DescribeAnswer(d);
  d.Requires(CanEnter(Answer()), std::string(m_Traits.answer) + " cannot be entered");
  d.Message(METHOD(OnOKButton));
}

void CodeUnit::DescribeTaps(Description& d) {
  DescribeButtons(d, m_Traits.count, [this](int buttonNo) { ButtonProc(buttonNo); });
  if (m_Traits.count != kOnePerPath) return;
  for (int i = 0; i < Count(); ++i) d.FindsChild(kButtonGroup + Numbered("/Button", i));
}

void CodeUnit::WireTaps() {
  if (m_Traits.count == kOnePerPath)
    WireButtons("Button", Count(), [this](int buttonNo) { ButtonProc(buttonNo); });
}

void CodeUnit::ButtonProc(int buttonNo) {
  if (m_OnButton) return;
  PlayTapSound();
  m_Feedback.MovesButton() ? PlayPress(buttonNo) : SetAngo(buttonNo);
}

void CodeUnit::PlayPress(int buttonNo) {
  const auto enterAt = [this, buttonNo](Moment now) {
    return [=, this] {
      if (now == m_Traits.press.moment) SetAngo(buttonNo);
    };
  };
  // The same callback is offered at all three moments and acts only at the one in the press style,
  // so a tap enters once.
  enterAt(Moment::AtTap)();
  TweenGroup(Self()).AppendInterval(kHalfPressSeconds).OnComplete(*this, enterAt(Moment::Halfway));
  BusyDuring(m_Feedback.Play(m_Parts[buttonNo]), enterAt(Moment::AtEnd));
}

void CodeUnit::OnOKButton() {
  if (CheckHint() && CheckAngo()) return Solve();
  PlayWrongAnswerSound();
  ClearAngo();
}

bool CodeUnit::CheckAngo() const {
  const std::vector<int> answer = Answer();
  // The comparison stops where the shorter list ends: 1 2 passes against 1 2 3, while 1 3 fails at
  // its second entry.
  const auto [entered, wanted] = std::ranges::mismatch(m_Input, answer);
  return entered == m_Input.end() || wanted == answer.end();
}

void CodeUnit::LogInput(std::string_view label, std::string_view separator) const {
  LogDebug("{}{}", label, fmt::join(m_Input, separator));
}

std::vector<int> Spell(std::string_view text, std::string_view alphabet) {
  std::vector<int> places;
  for (const char character : text) {
    const size_t place = alphabet.find(character);
    // With the alphabet "ABC", the text "CAD" gives 2, 0, -1.
    places.push_back(place == alphabet.npos ? -1 : static_cast<int>(place));
  }
  return places;
}

}  // namespace tarnwick
