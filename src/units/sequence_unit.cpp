/*
 * Fills the input from the front, one slot for each press, and keeps the guide marks in step with
 * it.
 */
#include "units/sequence_unit.h"

#include <fmt/core.h>

#include <algorithm>

namespace tarnwick {

void SequenceUnit::Describe(Description& d) {
  CodeUnit::Describe(d);
  m_Guide.Describe(d, std::ssize(m_Answer));
}

void SequenceUnit::DescribeDirectionTaps(Description& d) {
  for (int i = 0; i < Count(); ++i)
    d.Message(fmt::format("On{}Button", kDirections.at(i)), [=, this] { ButtonProc(i); });
}

bool SequenceUnit::CanEnter(std::span<const int> answer) const {
  return !answer.empty() && AllWithin(answer, 1, Count());
}

void SequenceUnit::Prepare() {
  CodeUnit::Prepare();
  m_Guide.Find(Self(), std::ssize(m_Answer));
  ClearAngo();
}

void SequenceUnit::SetAngo(int buttonNo) {
  // A filled last slot means a complete attempt: with an answer of three, the fourth press clears
  // the input and lands in slot 0. The search below therefore finds an empty slot.
  if (m_Input.back() != kEmpty) ClearAngo();
  const auto slot = std::ranges::find(m_Input, kEmpty);
  *slot = buttonNo + 1;
  m_Guide.Show(slot - m_Input.begin(), true);
}

void SequenceUnit::ClearAngo() {
  m_Input.assign(m_Answer.size(), kEmpty);
  m_Guide.ShowCount(0);
}

}  // namespace tarnwick
