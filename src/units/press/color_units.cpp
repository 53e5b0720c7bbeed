/*
 * Finds a colour match's buttons by a path list or by numbered paths, and paints each in the
 * palette colour that its input value indexes.
 */
#include "units/press/color_units.h"

#include "units/feedback.h"

namespace tarnwick {

IroAwaseUnit::IroAwaseUnit(const UnitTraits& traits) : RowUnit(AnsweredBy("m_Kaito", traits)) {
  traits.count == kOnePerPath ? m_Parts.AddPathList("m_ButtonPass", kOnePerPath)
                              : m_Parts.AddNumberedPaths("m_Button", traits.count);
}

void IroAwaseUnit::Show(int position) { Paint(m_Parts[position], Palette()[m_Input[position]]); }

void OwnPaletteUnit::Describe(Description& d) {
  IroAwaseUnit::Describe(d);
  d.Setting(m_Setting, m_Color);
}

}  // namespace tarnwick
