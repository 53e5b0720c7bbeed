#pragma once

#include <optional>

#include "units/code_unit.h"

namespace tarnwick {

/// A rearrangement: one tap lifts the room object on a place, and the next sets it down or swaps it with
/// another. The input is the number, from 0, of the object on each place.
class NarabikaeUnit : public CodeUnit {
 public:
  void Describe(Description& d) override;

 protected:
  NarabikaeUnit(int count, const char* key);

  virtual float RestHeight(int objectNo) const;

 private:
  void Prepare() override;
  void OnDisable() override;
  bool CanEnter(std::span<const int> answer) const override;
  void SetAngo(int place) override;

  bool IsArrangement(std::span<const int> numbers) const;
  /// Where the object that is on one place would stand on another, raised by so many lifts.
  Vec3 PointOf(int place, int toPlace, int lifts) const;
  Tween Carry(int place, int toPlace, int lifts) const;
  Tween ChangeObjectPosition(int lifted, int tapped) const;
  void ChangeShikakePass(int lifted, int tapped);
  void PutAllDown();

  float m_PickUpMoveValue = 0.05f;
  std::optional<int> m_PickUpPlace;
  Tween m_Motion;
};

/// Its objects all rest at the height of the first.
class UnitShikakeNarabikae4 : public NarabikaeUnit {
 public:
  UnitShikakeNarabikae4() : NarabikaeUnit(4, "Narabikae4") {}

 private:
  float RestHeight(int) const override { return NarabikaeUnit::RestHeight(0); }
  void OnOKButton() override;
};

struct UnitShikakeNarabikae5 : NarabikaeUnit {
  UnitShikakeNarabikae5() : NarabikaeUnit(5, "Narabikae5") {}
};

}  // namespace tarnwick
