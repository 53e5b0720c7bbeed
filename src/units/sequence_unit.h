#pragma once

#include <array>

#include "units/code_unit.h"
#include "units/guide_marks.h"

namespace tarnwick {

/// A unit whose input is a sequence of presses, each entered as its button's number from 1. Guide marks show
/// how many there are; one more than the answer holds begins a new attempt, as a wrong answer does.
class SequenceUnit : public CodeUnit {
 public:
  void Describe(Description& d) override;

 protected:
  static constexpr std::array<std::string_view, 4> kDirections{"Left", "Right", "Up", "Down"};

  /// `length` is that of the answer until one is authored.
  SequenceUnit(const UnitTraits& traits, int length) : CodeUnit(traits) { m_Answer.resize(length); }

  void Prepare() override;
  void SetAngo(int buttonNo) override;
  bool CanEnter(std::span<const int> answer) const override;
  /// "OnLeftButton", "OnRightButton", "OnUpButton" and "OnDownButton", as far as the buttons go.
  void DescribeDirectionTaps(Description& d);

 private:
  void ClearAngo() override;

  GuideMarks m_Guide;
};

}  // namespace tarnwick
