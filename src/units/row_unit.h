#pragma once

#include "units/code_unit.h"

namespace tarnwick {

/// A unit whose input is a row of values, each of which its button steps round a cycle.
class RowUnit : public CodeUnit {
 public:
  void Describe(Description& d) override;

 protected:
  /// `valueGroup` is the child that shows the values, if they are not shown by the room alone.
  explicit RowUnit(const UnitTraits& traits, const char* valueGroup = nullptr)
      : CodeUnit(traits), m_ValueGroup(valueGroup) {}

  /// The length of the cycle.
  virtual int ValueCount() const = 0;
  /// Shows a position's value at once.
  virtual void Show(int position) = 0;
  /// Shows it on its way from the value before.
  virtual void ShowChange(int position, int /*before*/) { Show(position); }
  /// Shows the row that a visit begins with.
  virtual void ShowStart(bool /*restored*/) { ShowAll(); }

  void ShowAll();
  void Step(int position, int by);
  /// The path of the value group's child STEM1 and onward.
  std::string ValuePath(std::string_view stem, int position) const;

  void Prepare() override;
  void SetAngo(int buttonNo) override { Step(buttonNo, 1); }
  bool CanEnter(std::span<const int> answer) const override;

 private:
  void Wake() override;
  void ShowValueGroup(bool shown) const;

  const char* m_ValueGroup;
};

}  // namespace tarnwick
