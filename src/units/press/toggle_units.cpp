/*
 * Paints each room button from its 0 or 1 in m_Input and decides which answers can be entered.
 */
#include "units/press/toggle_units.h"

#include <algorithm>

#include "units/feedback.h"

namespace tarnwick {

ToggleUnit::ToggleUnit(const UnitTraits& traits, const char* offSetting, const char* onSetting)
    : RowUnit(AnsweredBy("m_Kaito", traits)), m_OffSetting(offSetting), m_OnSetting(onSetting) {
  m_Parts.AddPathList("m_ButtonPass", traits.count);
}

void ToggleUnit::Describe(Description& d) {
  RowUnit::Describe(d);
  d.Setting(m_OffSetting, m_OffColor);
  d.Setting(m_OnSetting, m_OnColor);
}

bool ToggleUnit::CanEnter(std::span<const int> answer) const {
  // A fixed row accepts a shorter answer: eight buttons can take {1, 0, 1}. A row with one button
  // per path follows the stricter rule of RowUnit.
  if (m_Traits.count == kOnePerPath) return RowUnit::CanEnter(answer);
  return std::ssize(answer) <= Count() && AllWithin(answer, 0, 1);
}

void ToggleUnit::Show(int position) { Paint(m_Parts[position], m_Input[position] ? m_OnColor : m_OffColor); }

void ToggleUnit::ClearAngo() {
  // The values must be cleared first, as ShowAll paints from them.
  std::ranges::fill(m_Input, 0);
  ShowAll();
}

bool SwitchOshiUnit::CanEnter(std::span<const int> answer) const {
  return std::ssize(answer) == Count() && ToggleUnit::CanEnter(answer);
}

}  // namespace tarnwick
