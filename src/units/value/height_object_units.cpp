/*
 * Shows the values of a row with room objects: one out of a stack, a slide along an axis, or the
 * beads of an abacus. Stacks and beads address their parts as one flat list, column by column.
 * Show sets a state at once, while the ShowChange of slides and beads moves them there.
 */
#include "units/value/height_object_units.h"

#include <algorithm>

#include "units/feedback.h"

namespace tarnwick {

UnitShikakeTakasaObj4::UnitShikakeTakasaObj4() : RowUnit({.count = 4, .tag = "m_Tag"}) {
  m_Parts.AddCommonPath();
  m_Parts.AddNumberedLists("m_Obj", Count(), kTopLevel);
}

void UnitShikakeTakasaObj4::Show(int position) {
  // Level 3 of column 1 shows part 1 * 4 + 2 = 6. No `i + 1` equals 0, so level 0 hides the whole
  // column.
  for (int i = 0; i < kTopLevel; ++i) m_Parts[position * kTopLevel + i].SetActive(i + 1 == m_Input[position]);
}

UnitShikakeTakasaObj5::UnitShikakeTakasaObj5()
    : RowUnit({.count = 5, .store = {"TakasaObj5"}, .tag = "m_Tag", .sends = Sends::ToTag}) {
  m_Parts.AddPathList("m_ObjPass", Count());
}

void UnitShikakeTakasaObj5::Describe(Description& d) {
  RowUnit::Describe(d);
  d.Setting(FIELD(IdoHoko));
  d.Setting(FIELD(m_TakasaPos));
  d.Setting("m_MoveScreenTime", m_MoveScreen.delay);
}

void UnitShikakeTakasaObj5::ShowChange(int position, int) {
  constexpr float kSlideSeconds = 0.2f;
  MoveTo(m_Parts[position], GetMovePos(position), kSlideSeconds);
}

Vec3 UnitShikakeTakasaObj5::GetMovePos(int column) const {
  // Starting from the present position keeps the other two coordinates as they are.
  Vec3 position = m_Parts[column].LocalPosition();
  position[static_cast<int>(IdoHoko)] = m_TakasaPos[m_Input[column]];
  return position;
}

UnitShikakeSoroban5x3::UnitShikakeSoroban5x3() : RowUnit({.count = 3, .tag = "m_Tag"}) {
  m_Parts.AddCommonPath();
  m_Parts.AddNumberedLists("m_Obj", Count(), kBeads);
}

void UnitShikakeSoroban5x3::Describe(Description& d) {
  RowUnit::Describe(d);
  d.Setting(FIELD(m_KomaMaePos));
  d.Setting(FIELD(m_KomaAtoPos));
  d.Setting(FIELD(m_MoveTime));
}

void UnitShikakeSoroban5x3::Show(int rod) {
  for (int bead = 0; bead < kBeads; ++bead) SetCoordinate(Bead(rod, bead), Axis::Y, HeightOf(rod, bead));
}

void UnitShikakeSoroban5x3::ShowChange(int rod, int before) {
  // Only the beads between the old count and the new one change sides: 2 to 3 moves bead 2, and 5
  // to 0 moves beads 0 to 4. Ordering the two counts lets one loop serve both ways.
  const auto [first, end] = std::minmax(before, m_Input[rod]);
  for (int bead = first; bead < end; ++bead)
    MoveTo(Bead(rod, bead), Axis::Y, HeightOf(rod, bead), m_MoveTime);
}

}  // namespace tarnwick
