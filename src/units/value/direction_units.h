#pragma once

#include "units/sequence_unit.h"
#include "units/value/dial_stops.h"

namespace tarnwick {

/// A safe's dial. A step of the answer, such as "R3", is recorded when the dial reaches that mark in that
/// direction; turning on past it forgets every step.
class UnitShikakeKinkoDial : public CodeUnit {
 public:
  UnitShikakeKinkoDial();

  void Describe(Description& d) override;

 private:
  enum Direction { Left, Right };

  void Prepare() override;
  void DescribeTaps(Description& d) override;
  void DescribeAnswer(Description& d) override { d.Setting(FIELD(m_Kaito)); }
  std::vector<int> Answer() const override;
  bool CanEnter(std::span<const int> answer) const override;
  void SetAngo(int direction) override;
  void ClearAngo() override;

  void Record(int direction);
  /// The number, from 1, under which the input holds a direction with a mark. kEmpty if the dial has no such.
  int CodeOf(std::string_view entry) const;
  std::string EntryAt(int direction, int stop) const;

  std::vector<std::string> m_Kaito{"R0", "R0", "L0", "L0"};
  std::vector<std::string> m_Memori{"1", "2", "3", "4", "5", "6", "7", "8"};
  DialStops m_Stops = DialStops::OfDial();
  int m_DialNumber = 0;
  int m_AngoIndex = 0;     ///< The step to be matched next.
  int m_SetAngoIndex = 0;  ///< The slot of the present run of presses in one direction.
  std::optional<int> m_BeforeDirection;
};

/// A crank whose full turns to the left (1) and to the right (2) make the sequence.
class UnitShikakeCrankHandle : public SequenceUnit {
 public:
  UnitShikakeCrankHandle();

  void Describe(Description& d) override;

 private:
  void DescribeTaps(Description& d) override { DescribeDirectionTaps(d); }
  void ButtonProc(int buttonNo) override;
  std::vector<int> Answer() const override;

  bool m_OnHanten = false;  ///< The answer is to be entered backwards.
  Axis Type = Axis::X;
};

}  // namespace tarnwick
