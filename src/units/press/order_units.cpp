/*
 * Runs a lock whose answer is the order of the presses. The input starts as empty slots; each new
 * button puts its number in the first free one and lights up, and a refusal empties the slots and
 * puts the lights out.
 */
#include "units/press/order_units.h"

#include <algorithm>
#include <set>

#include "units/feedback.h"

namespace tarnwick {

JunbanOshiUnit::JunbanOshiUnit(const UnitTraits& traits, int slots)
    : CodeUnit(AnsweredBy("m_Kaito", traits)), m_Slots(slots) {
  m_Parts.AddPathList("m_ButtonPass", traits.count);
  m_Answer.resize(std::max(slots, traits.count));
}

void JunbanOshiUnit::Describe(Description& d) {
  CodeUnit::Describe(d);
  d.Setting(FIELD(m_OffColor));
  d.Setting(FIELD(m_OnColor));
}

bool JunbanOshiUnit::CanEnter(std::span<const int> answer) const {
  if (m_Slots == kAsTheAnswer ? answer.empty() : std::ssize(answer) > m_Slots) return false;
  // Slots that are to stay empty may end it.
  const std::span presses(answer.begin(), std::ranges::find(answer, kEmpty));
  // The answer 2 3 1 0 0 splits into the presses 2 3 1 and a tail of empty slots; 2 0 1 fails,
  // because a press follows an empty slot.
  const bool eachOnce = std::set(presses.begin(), presses.end()).size() == presses.size();
  return eachOnce && AllWithin(presses, 1, Count()) &&
         AllWithin(answer.subspan(presses.size()), kEmpty, kEmpty);
}

void JunbanOshiUnit::Prepare() {
  CodeUnit::Prepare();
  // Gives the input its slots, which SetAngo needs before the first tap.
  ClearAngo();
}

void JunbanOshiUnit::ButtonProc(int buttonNo) {
  // A button whose number is already in the input does nothing, not even the sound.
  if (std::ranges::count(m_Input, buttonNo + 1) == 0) CodeUnit::ButtonProc(buttonNo);
}

void JunbanOshiUnit::SetAngo(int buttonNo) {
  *std::find(m_Input.begin(), m_Input.end() - 1, kEmpty) = buttonNo + 1;
  Paint(m_Parts[buttonNo], m_OnColor);
}

void JunbanOshiUnit::ClearAngo() {
  m_Input.assign(m_Slots == kAsTheAnswer ? m_Answer.size() : m_Slots, kEmpty);
  ClearColor();
}

void JunbanOshiUnit::ClearColor() const {
  for (int i = 0; i < Count(); ++i) Paint(m_Parts[i], m_OffColor);
}

}  // namespace tarnwick
