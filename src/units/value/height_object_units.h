#pragma once

#include <array>

#include "engine/time/tweens.h"
#include "units/row_unit.h"

namespace tarnwick {

/// Four columns of four room objects. A column shows the one object of its level, or none at level 0.
class UnitShikakeTakasaObj4 : public RowUnit {
 public:
  UnitShikakeTakasaObj4();

 private:
  static constexpr int kTopLevel = 4;

  int ValueCount() const override { return kTopLevel + 1; }
  void Show(int position) override;
};

/// Five slides in the room, each of which moves along an axis to the stop of its level.
class UnitShikakeTakasaObj5 : public RowUnit {
 public:
  UnitShikakeTakasaObj5();

  void Describe(Description& d) override;

 private:
  int ValueCount() const override { return std::ssize(m_TakasaPos); }
  void Show(int position) override { m_Parts[position].SetLocalPosition(GetMovePos(position)); }
  void ShowChange(int position, int before) override;
  Vec3 GetMovePos(int column) const;

  Axis IdoHoko = Axis::X;
  std::vector<float> m_TakasaPos = std::vector<float>(5);
};

/// An abacus of three rods. Each count raises one more of a rod's five beads, and the sixth drops them all.
class UnitShikakeSoroban5x3 : public RowUnit {
 public:
  UnitShikakeSoroban5x3();

  void Describe(Description& d) override;

 private:
  static constexpr int kBeads = 5;

  int ValueCount() const override { return kBeads + 1; }
  void Show(int rod) override;
  void ShowChange(int rod, int before) override;
  Object& Bead(int rod, int bead) const { return m_Parts[rod * kBeads + bead]; }
  float HeightOf(int rod, int bead) const {
    return (bead < m_Input[rod] ? m_KomaAtoPos : m_KomaMaePos)[bead];
  }

  std::array<float, kBeads> m_KomaMaePos{};
  std::array<float, kBeads> m_KomaAtoPos{};
  float m_MoveTime = 0.2f;
};

}  // namespace tarnwick
