#pragma once

#include <array>

#include "units/row_unit.h"

namespace tarnwick {

/// A row of switches that step from neutral (0) to one side (1), to neutral (2) and to the other side (3).
class TwoWayUnit : public RowUnit {
 protected:
  static constexpr float kMoveSeconds = 0.1f;

  TwoWayUnit(const UnitTraits& traits, std::string_view pathStem) : RowUnit(traits) {
    m_Parts.AddNumberedPaths(pathStem, traits.count);
  }

  /// -1, 0 or 1.
  float SideOf(int position) const { return kSides[m_Input[position]]; }

 private:
  static constexpr std::array<float, 4> kSides{0, -1, 0, 1};

  int ValueCount() const override { return std::ssize(kSides); }
};

/// Five switches that slide left and right.
class UnitShikakeToggle5 : public TwoWayUnit {
 public:
  UnitShikakeToggle5() : TwoWayUnit({.count = 5}, "m_ToggleButton") {}

  void Describe(Description& d) override;

 private:
  void Show(int position) override;
  void ShowChange(int position, int before) override;
  float ButtonPos(int position) const { return m_CenterPos + SideOf(position) * m_MoveValue; }

  float m_CenterPos = 0;
  float m_MoveValue = 0.05f;
};

/// Levers that tilt up and down, about an axis of the world.
class LeverUnit : public TwoWayUnit {
 public:
  void Describe(Description& d) override;

 protected:
  explicit LeverUnit(const UnitTraits& traits) : TwoWayUnit(traits, "m_SwitchButton") {}

 private:
  void Show(int position) override { m_Parts[position].SetEuler(ButtonRotate(position)); }
  void ShowChange(int position, int before) override;
  Vec3 ButtonRotate(int position) const;

  Axis Type = Axis::X;
};

struct UnitShikakeSwitch5 : LeverUnit {
  UnitShikakeSwitch5() : LeverUnit({.count = 5}) {}
};

struct UnitShikakeSwitch6 : LeverUnit {
  UnitShikakeSwitch6() : LeverUnit({.count = 6, .tag = "m_TagName"}) {}
};

}  // namespace tarnwick
