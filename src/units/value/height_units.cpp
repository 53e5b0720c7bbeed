/*
 * Draws the value of a column as a gauge, with that many marks active from the lowest up. The
 * marks come from settings in one family and from numbered children in the other; both fill
 * `m_MemoriObj`, which Show reads.
 */
#include "units/value/height_units.h"

#include <algorithm>

#include "units/numbered.h"

namespace tarnwick {

TakasaUnit::TakasaUnit(const UnitTraits& traits)
    : RowUnit(traits, "GrpMemori"), m_MemoriObj(traits.count, std::vector<Ref<Object>>(traits.count)) {
  m_Parts.AddCommonPath();
  m_Parts.AddNumberedPaths("m_Button", traits.count);
}

void TakasaUnit::Prepare() {
  ShowPadlock();
  RowUnit::Prepare();
}

void TakasaUnit::Show(int position) {
  int level = 0;
  // At level 2 the first two marks are active, and at level 0 none is.
  for (const Ref<Object>& mark : m_MemoriObj[position]) mark->SetActive(++level <= m_Input[position]);
}

void TakasaPushUnit::Describe(Description& d) {
  TakasaUnit::Describe(d);
  for (int i = 0; i < Count(); ++i) {
    const std::string setting = Numbered("m_Memori", i) + "Obj";
    d.Setting(setting, m_MemoriObj[i]);
    // Show dereferences its marks unchecked, so a null one has to be reported here.
    d.Requires(std::ranges::none_of(m_MemoriObj[i], std::logical_not()), setting + " lacks a mark");
  }
}

void TakasaScaleUnit::Describe(Description& d) {
  TakasaUnit::Describe(d);
  for (int column = 0; column < Count(); ++column) {
    for (int mark = 0; mark < Count(); ++mark) d.FindsChild(Numbered(MarkStem(column), mark));
  }
}

void TakasaScaleUnit::Prepare() {
  // The marks must be in place before the base prepares the row, as Show needs them.
  for (int i = 0; i < Count(); ++i) m_MemoriObj[i] = FindNumbered(Self(), MarkStem(i), Count());
  TakasaUnit::Prepare();
}

}  // namespace tarnwick
