#pragma once

#include <span>
#include <vector>

#include "engine/scene/description.h"

namespace tarnwick {

/// How a setting holds its numbers. Unless it is authored, all but the empty list hold one 0.
enum class Form { None, Single, List, EmptyList };

/// A flag with the event or item numbers that it puts in force.
class NumberOption {
 public:
  explicit NumberOption(Form form) : m_Form(form), m_Numbers(form == Form::EmptyList ? 0 : 1) {}

  /// Every number must be below `limit`.
  void Describe(Description& d, const char* flagName, const char* numbersName, int limit);

  /// None while the flag is off.
  std::span<const int> Numbers() const { return std::span(m_Numbers).first(m_On ? m_Numbers.size() : 0); }

 private:
  Form m_Form;
  bool m_On = false;
  std::vector<int> m_Numbers;
};

/// Whether every number lies from `first` to `last`.
bool AllWithin(std::span<const int> numbers, int first, int last);

}  // namespace tarnwick
