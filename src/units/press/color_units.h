#pragma once

#include "units/row_unit.h"

namespace tarnwick {

/// Colours for the units of several screens, kept on the room's root.
class ButtonPalette : public Component {
 public:
  void Describe(Description& d) override { d.Setting(FIELD(m_Color)); }

  const std::vector<Color>& Colors() const { return m_Color; }

 protected:
  explicit ButtonPalette(int count) : m_Color(count, kClear) {}

 private:
  std::vector<Color> m_Color;
};

struct ShikakeIroAwaseColor : ButtonPalette {
  ShikakeIroAwaseColor() : ButtonPalette(6) {}
};

struct ShikakeIroAwaseColor3 : ButtonPalette {
  ShikakeIroAwaseColor3() : ButtonPalette(3) {}
};

/// A colour match: each press steps a room button to the next colour of a palette.
class IroAwaseUnit : public RowUnit {
 protected:
  static constexpr PressStyle kPress = OptionalPressIn(0.01f).Level().Counting(Moment::AtTap);

  explicit IroAwaseUnit(const UnitTraits& traits);

  virtual std::span<const Color> Palette() const = 0;

 private:
  int ValueCount() const override { return std::ssize(Palette()); }
  void Show(int position) override;
};

/// A colour match with the palette among its own settings.
class OwnPaletteUnit : public IroAwaseUnit {
 public:
  void Describe(Description& d) override;

 protected:
  OwnPaletteUnit(const UnitTraits& traits, const char* setting, int colors)
      : IroAwaseUnit(traits), m_Setting(setting), m_Color(colors, kClear) {}

 private:
  std::span<const Color> Palette() const override { return m_Color; }

  const char* m_Setting;
  std::vector<Color> m_Color;
};

/// A colour match that takes the room's palette of a class. Without that it has no colours.
template <class Holder>
class RoomPaletteUnit : public IroAwaseUnit {
 protected:
  using IroAwaseUnit::IroAwaseUnit;

 private:
  std::span<const Color> Palette() const override {
    const Holder* holder = Room().template TryGet<Holder>();
    return holder ? holder->Colors() : std::span<const Color>();
  }
};

struct UnitShikakeIroAwase : OwnPaletteUnit {
  UnitShikakeIroAwase()
      : OwnPaletteUnit(
            {.hint = Form::EmptyList, .store = {"IroAwase", "passKeyIroAwase"}, .tag = "m_TagName"},
            "m_Color", 1) {}
};

struct UnitShikakeIroAwase3 : RoomPaletteUnit<ShikakeIroAwaseColor3> {
  UnitShikakeIroAwase3() : RoomPaletteUnit({.count = 3, .press = kPress}) {}
};

struct UnitShikakeIroAwase4 : OwnPaletteUnit {
  UnitShikakeIroAwase4() : OwnPaletteUnit({.count = 4, .press = kPress}, "m_Color", 6) {}
};

struct UnitShikakeIroAwase6 : RoomPaletteUnit<ShikakeIroAwaseColor> {
  UnitShikakeIroAwase6() : RoomPaletteUnit({.count = 6, .hint = Form::List}) {}
};

struct UnitShikakeIroAwase8 : RoomPaletteUnit<ShikakeIroAwaseColor> {
  UnitShikakeIroAwase8() : RoomPaletteUnit({.count = 8, .hint = Form::List}) {}
};

struct UnitShikakeIroAwase10 : OwnPaletteUnit {
  UnitShikakeIroAwase10()
      : OwnPaletteUnit({.count = 10, .hint = Form::List, .tag = "m_TagName"}, "m_IroAwaseColor", 6) {}
};

}  // namespace tarnwick
