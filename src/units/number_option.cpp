/*
 * Exposes a flag and its numbers as settings in the shape that the form asks for, and checks their
 * range.
 */
#include "units/number_option.h"

#include <algorithm>

namespace tarnwick {

void NumberOption::Describe(Description& d, const char* flagName, const char* numbersName, int limit) {
  if (m_Form == Form::None) return;
  d.Setting(flagName, m_On);
  m_Form == Form::Single ? d.Setting(numbersName, m_Numbers.front()) : d.Setting(numbersName, m_Numbers);
  // Numbers() is empty while the flag is off, so numbers that are not in force cannot fail this.
  d.Requires(AllWithin(Numbers(), 0, limit - 1), std::string(numbersName) + " is out of range");
}

bool AllWithin(std::span<const int> numbers, int first, int last) {
  return std::ranges::all_of(numbers, [=](int number) { return first <= number && number <= last; });
}

}  // namespace tarnwick
