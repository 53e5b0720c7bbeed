/*
 * Shows each value of a row as the stop of a dial, and animates the way from one stop to another.
 * The press lasts as long as the turn: ShowChange begins it, and the callback given to Turn ends
 * it.
 */
#include "units/value/dial_units.h"

namespace tarnwick {

DialUnit::DialUnit(const UnitTraits& traits, std::string_view pathStem, DialStops stops)
    : RowUnit(traits), m_Stops(std::move(stops)) {
  m_Parts.AddNumberedPaths(pathStem, traits.count);
}

void DialUnit::Describe(Description& d) {
  RowUnit::Describe(d);
  m_Stops.Describe(d);
}

void DialUnit::ShowChange(int position, int before) {
  BeginPress();
  // `m_Input` already holds the new stop here, so the old one has to come in as `before`.
  m_Stops.Turn(*this, m_Parts[position], before, m_Input[position], [this] { EndPress(); });
}

bool DialUnit::CheckAngo() const {
  if (m_LogSeparator) LogInput("ango = ", m_LogSeparator);
  return RowUnit::CheckAngo();
}

void UnitShikakeDial6::ShowStart(bool restored) {
  if (restored) return;
  for (int i = 0; i < Count(); ++i) m_Parts[i].SetLocalEuler(Vec3(0));
}

GrandDialUnit::GrandDialUnit(int count, StoreKey store)
    : DialUnit({.count = count,
                .answer = "m_Kaito",
                .hint = Form::List,
                .store = store,
                .sound = {"m_OnChangeDialSound", "m_ChangeDialSoundName"},
                .deletes = Form::List}) {
  LogStops(" ");
}

TokeiUnit::TokeiUnit(int count, StoreKey store)
    : DialUnit({.count = count, .hint = Form::List, .store = store}, "m_Hari", DialStops::OfClock()) {
  // Twelve stops are numbered up to 11, which takes two digits.
  m_Store.width = 2;
}

}  // namespace tarnwick
