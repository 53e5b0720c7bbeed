/*
 * Builds on/off buttons out of a two-value row, so that a press steps a value and the button is
 * repainted from it. The concrete units differ in their traits alone: the number of buttons, the
 * tag, the press movement, the moment it counts and the sounds. The push switches also replace the
 * list answer with a text, which Answer turns into numbers for the same checks.
 */
#pragma once

#include "units/row_unit.h"

namespace tarnwick {

/// Room buttons that each press turns on or off. A wrong answer turns them all off.
class ToggleUnit : public RowUnit {
 public:
  void Describe(Description& d) override;

 protected:
  static constexpr SoundSettings kSound{"m_OnChangeSound", "m_OnSoundName"};

  explicit ToggleUnit(const UnitTraits& traits, const char* offSetting = "m_OffColor",
                      const char* onSetting = "m_OnColor");

  /// Buttons beyond the answer's length may be either way.
  bool CanEnter(std::span<const int> answer) const override;

 private:
  // With two values, the single step of a press wraps from 1 back to 0, which makes it a toggle.
  int ValueCount() const override { return 2; }
  void Show(int position) override;
  void ClearAngo() override;

  // Only the pointers are kept, so the names must outlive the unit, as string literals do.
  const char* m_OffSetting;
  const char* m_OnSetting;
  Color m_OffColor = kClear;
  Color m_OnColor = kClear;
};

struct UnitShikakeButtonOshiColor : ToggleUnit {
  UnitShikakeButtonOshiColor()
      : ToggleUnit({.tag = "m_TagName", .press = ScalePulse(1.2f).Counting(Moment::Halfway)}) {}
};

struct UnitShikakeButtonColor8 : ToggleUnit {
  UnitShikakeButtonColor8() : ToggleUnit({.count = 8, .tag = "m_TagName", .sound = kSound}) {}
};

struct UnitShikakeButtonColor9 : ToggleUnit {
  UnitShikakeButtonColor9()
      : ToggleUnit({.count = 9, .hint = Form::EmptyList, .tag = "m_TagName", .sound = kSound}) {}
};

struct UnitShikakeButtonOshiColor9 : ToggleUnit {
  UnitShikakeButtonOshiColor9()
      : ToggleUnit({.count = 9, .press = PressIn(0.01f).Counting(Moment::AtTap), .sound = kSound}) {}
};

// Its buttons move only if m_OnMoveButton is set; the depth of 0.01 is just the default of a
// setting.
struct UnitShikakeButtonOshiColor10 : ToggleUnit {
  UnitShikakeButtonOshiColor10()
      : ToggleUnit({.count = 10,
                    .tag = "m_TagName",
                    .press = OptionalPressIn(0.01f).Counting(Moment::AtTap),
                    .sound = kSound}) {}
};

/// A field of push switches, with its answer written as a text of "0" and "1".
class SwitchOshiUnit : public ToggleUnit {
 protected:
  static constexpr PressStyle kPress = PressIn(0.05f).Counting(Moment::Halfway);

  explicit SwitchOshiUnit(const UnitTraits& traits)
      : ToggleUnit(traits, "m_ButtonOffColor", "m_ButtonOnColor") {}

 private:
  // Takes the place of the base's description of the answer, so the setting "m_Kaito" is read here
  // as text.
  void DescribeAnswer(Description& d) override { d.Setting("m_Kaito", m_Kaito); }
  // The place of a character in "01" is its value, so "0110" stands for {0, 1, 1, 0}.
  std::vector<int> Answer() const override { return Spell(m_Kaito, "01"); }
  bool CanEnter(std::span<const int> answer) const override;

  std::string m_Kaito;
};

struct UnitShikakeSwitchOshi15 : SwitchOshiUnit {
  UnitShikakeSwitchOshi15() : SwitchOshiUnit({.count = 15, .press = kPress}) {}
};

struct UnitShikakeSwitchOshi18 : SwitchOshiUnit {
  // Level keeps the depth and the halfway moment of kPress, and rules out up and down.
  UnitShikakeSwitchOshi18() : SwitchOshiUnit({.count = 18, .press = kPress.Level()}) {}
};

}  // namespace tarnwick
