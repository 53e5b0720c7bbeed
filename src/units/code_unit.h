#pragma once

#include <span>
#include <string>
#include <vector>

#include "units/unit.h"

namespace tarnwick {

/// A unit whose buttons make an input, which OK compares with an answer once the prerequisite events are set.
class CodeUnit : public Unit {
 public:
  void Describe(Description& d) override;

 protected:
  /// In an input that records presses, a slot that holds none yet.
  static constexpr int kEmpty = 0;

  explicit CodeUnit(const UnitTraits& traits);

  /// Of its positions or buttons.
  int Count() const { return m_Traits.count == kOnePerPath ? m_Parts.Count() : m_Traits.count; }

  // The buttons.

  /// "OnButton1" and onward, or for a unit that wires them itself the children "Button1" and onward.
  virtual void DescribeTaps(Description& d);
  virtual void WireTaps();
  /// One tap: unless busy, the sound, the room button's movement, and the entry at its moment.
  virtual void ButtonProc(int buttonNo);
  /// Enters one press.
  virtual void SetAngo(int buttonNo) = 0;

  // The answer.

  virtual void DescribeAnswer(Description& d) { d.Setting(m_Traits.answer, m_Answer); }
  /// In the terms of the input.
  virtual std::vector<int> Answer() const { return m_Answer; }
  virtual bool CanEnter(std::span<const int> answer) const = 0;

  // OK.

  virtual void OnOKButton();
  bool CheckHint() const { return AllEventsSet(m_Hint.Numbers()); }
  /// Compares as many entries as the input and the answer both have.
  virtual bool CheckAngo() const;
  /// Follows a refusal. Most units leave the input as it is.
  virtual void ClearAngo() {}
  void LogInput(std::string_view label, std::string_view separator) const;

  /// A family that overrides it calls this one too.
  void Prepare() override { WireTaps(); }

  std::vector<int> m_Answer;

 private:
  void PlayPress(int buttonNo);

  NumberOption m_Hint;
  PressFeedback m_Feedback;
};

/// Each character's place in the alphabet, or -1.
std::vector<int> Spell(std::string_view text, std::string_view alphabet);

}  // namespace tarnwick
