#include "units/row_unit.h"

#include <cmath>

#include "units/numbered.h"

namespace tarnwick {

void RowUnit::Describe(Description& d) {
  CodeUnit::Describe(d);
  if (m_ValueGroup) d.FindsChild(m_ValueGroup);
  d.Requires(!KeepsInput() || ValueCount() <= std::pow(10, m_Store.width),
             "it has more values than it can store");
}

bool RowUnit::CanEnter(std::span<const int> answer) const {
  if (std::ssize(answer) < Count() || !AllWithin(answer.first(Count()), 0, ValueCount() - 1)) return false;
  // A row as long as its answer has nothing but zeros beyond its buttons.
  return m_Traits.count != kOnePerPath || AllWithin(answer.subspan(Count()), 0, 0);
}

void RowUnit::Prepare() {
  CodeUnit::Prepare();
  ShowValueGroup(false);
  m_Input.resize(m_Traits.count == kOnePerPath ? Answer().size() : Count());
  ShowStart(LoadInput(ValueCount()));
}

void RowUnit::Wake() {
  CodeUnit::Wake();
  ShowValueGroup(true);
}

void RowUnit::ShowValueGroup(bool shown) const {
  if (m_ValueGroup) Find(m_ValueGroup)->SetActive(shown);
}

void RowUnit::ShowAll() {
  for (int position = 0; position < Count(); ++position) Show(position);
}

void RowUnit::Step(int position, int by) {
  const int before = m_Input[position];
  m_Input[position] = (before + by + ValueCount()) % ValueCount();
  SetShikakePass();
  ShowChange(position, before);
}

std::string RowUnit::ValuePath(std::string_view stem, int position) const {
  return std::string(m_ValueGroup) + "/" + Numbered(stem, position);
}

}  // namespace tarnwick
